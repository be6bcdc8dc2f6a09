#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string_view>

namespace Zorvex::Tandrel {
class PrefsManager;
}

namespace Zorvex::Project::UI {

// The daily check-in button of the menus. While today's check-in is open a tap raises
// OnVIPCheckin (the screen opens the check-in overlay); once it is used the button shows the
// come-back-tomorrow picture and a tap shows a tooltip for a few seconds.
//
// The day of the last check-in is kept as "yyyy-MM-dd" on the game clock, so it reads the same
// whatever the device's language, and a test date set on the game clock moves it too.
class VIPCheckinButton : public Engine::Component {
public:
    static constexpr float TooltipTweenSeconds = 0.3f;
    static constexpr double TooltipShowSeconds = 3.0;

    Engine::Event<void()> OnVIPCheckin;

    // Template settings.
    void SetButton(Engine::Button* button) { _button = button; }
    void SetCheckTomorrowSprite(std::shared_ptr<Engine::Sprite> sprite) { _checkTomorrowSprite = std::move(sprite); }
    void SetTooltip(Engine::SceneObject* tooltip) { _tooltip = tooltip; }

    Engine::Button* GetButton() const { return _button.Get(); }
    Engine::SceneObject* Tooltip() const { return _tooltip.Get(); }
    // The button's interactable flag; false without a button.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void RefreshButtonState();
    void OnClick();
    void ShowTooltip();
    void HideTooltip();
    void SetupCheckBackVisual();

    // Whether a check-in is open today on the game clock.
    static bool CanUserCheckin();
    // The day rule: open unless the stored day (a "yyyy-MM-dd" text) is today or later. A missing,
    // empty or unreadable text counts as never checked in.
    static bool CanCheckinOn(std::string_view lastCheckin, Engine::LocalDateTime now);
    // Records today (game clock) as the day of the last check-in and clears the offer.
    static void UpdateLastCheckinDate();

    void OnStart() override;

private:
    Engine::Ref<Engine::Button> _button;
    std::shared_ptr<Engine::Sprite> _checkTomorrowSprite;
    Engine::Ref<Engine::SceneObject> _tooltip;
};

} // namespace Zorvex::Project::UI
