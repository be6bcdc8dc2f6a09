#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/View.h"
#include "game/data/analytics/ApplicationSection.h"
#include "game/data/constants/UserDefines.h"
#include "game/ui/controls/GridControl.h"

#include <optional>
#include <string_view>

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI {

// The side menu the menu button opens on "Overlays": a grid of items, each naming an
// `ApplicationSection` in its `Data`, that replace the screen or start a skill game; close, terms
// and privacy buttons; and, in development builds only, a button that wipes every stored
// preference and quits, behind a confirm step so one stray tap cannot lose the player's progress.
class MenuOverlay final : public Tandrel::View {
public:
    static constexpr std::string_view MenuSelectionAction = "v300_Menu_Selection";

    // Template settings.
    void SetCloseButton(Engine::Button* button) { _close = button; }
    void SetTermsButton(Engine::Button* button) { _terms = button; }
    void SetPrivacyButton(Engine::Button* button) { _privacy = button; }
    void SetClearPrefsButton(Engine::Button* button) { _clearPrefs = button; }
    // The confirm step of the clear button: a panel with a yes and a no button, hidden until asked.
    void SetClearPrefsConfirm(Engine::SceneObject* panel, Engine::Button* yes, Engine::Button* no) {
        _clearPrefsConfirm = panel;
        _clearPrefsYes = yes;
        _clearPrefsNo = no;
    }
    void SetNavButtonGrid(Controls::GridControl* grid) { _navButtonGrid = grid; }
    void SetQaSettings(Engine::SceneObject* group) { _qaSettings = group; }

    Controls::GridControl* NavButtonGrid() const { return _navButtonGrid.Get(); }

    // What an item's data names; none when it names no section.
    static std::optional<ApplicationSection> SectionOf(std::string_view data);
    // The skill game a section starts; none for the other sections.
    static std::optional<ChallengeType> GameOf(ApplicationSection section);

    void OnCloseClicked();
    void OnTermsClicked();
    void OnPrivacyClicked();
    void OnNavGridItemClicked(Controls::GridControlItem* item);

    // Pushes the template on "Screens" (unless the top screen came from it already), clears
    // "Overlays" and pops this overlay's stack; the pushed view, or none.
    Tandrel::View* GoToNextView(std::string_view templatePath);

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnOpening() override;

private:
    void OnClearPrefsClicked();
    void OnClearPrefsConfirmed();
    void OnClearPrefsCancelled();
    void StartGame(ChallengeType type);
    void TrackSelection(std::string_view id) const;
    bool IsDevelopmentBuild() const;

    Engine::Ref<Engine::Button> _close;
    Engine::Ref<Engine::Button> _terms;
    Engine::Ref<Engine::Button> _privacy;
    Engine::Ref<Engine::Button> _clearPrefs;
    Engine::Ref<Engine::SceneObject> _clearPrefsConfirm;
    Engine::Ref<Engine::Button> _clearPrefsYes;
    Engine::Ref<Engine::Button> _clearPrefsNo;
    Engine::Ref<Controls::GridControl> _navButtonGrid;
    Engine::Ref<Engine::SceneObject> _qaSettings;
    GameController* _gameController = nullptr;
    bool _navigating = false;
};

} // namespace Zorvex::Project::UI
