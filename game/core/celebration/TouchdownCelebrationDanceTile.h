/*
 * Declares the menu's dance tile, which holds its figure and field as references and takes its
 * cues from menu and team events.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/EventArgs.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

class Field;
class PlayerTouchdownCelebration;

// A dancing figure on a small field, shown while the main menu is.
class TouchdownCelebrationDanceTile final : public Engine::Component {
public:
    // The move StartDance previews when the celebration has fewer than three moves.
    static constexpr std::string_view DefaultMoveId = "a156f208-f8ca-421a-91d6-8739bf43a7df";
    // Used for both subscribing and unsubscribing, which must name the same event.
    static constexpr std::string_view TeamChangedEvent = "TeamChanged";

    // Template settings.
    void SetElements(PlayerTouchdownCelebration* celebration, Field* field);

    void ShowMenu();
    void HideMenu();
    void OnTeamChanged(const void* sender, const Tandrel::EventArgs* args);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartDance();
    void ShowSelectedTeam();

    Engine::Ref<PlayerTouchdownCelebration> _celebration;
    Engine::Ref<Field> _field;
};

} // namespace Zorvex::Project
