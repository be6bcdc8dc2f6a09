#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/View.h"
#include "game/core/hud/CalloutStates.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Zorvex::Project {

class PlayResultsCalloutHandler;
class PlayTransitionHandler;
class TutorialSubScreen;

namespace UI {
class GamePauseOverlay;
}

// The base of the skill tutorials' HUDs, pushed on "Modals" by each tutorial's logic: the
// instruction screens that slide in one after another (forward only), a banner in the
// demonstration's or the player's colours, the result callout, the chevron wipe in the player's
// club colours, a pause button (the pause menu in its tutorial form, game time stopped while it is
// open) and a skip button. The tutorial HUD never switches its own input off.
class BaseTutorialOverlayView : public Tandrel::View {
public:
    static constexpr std::string_view DEFAULT_BANNER_TEXT = "WATCH AND LEARN";
    // The banner's slices: the player's turn green, the demonstration orange.
    static constexpr Engine::Color PlayerTurnSliceColor = Engine::Color32(0x2b, 0xcf, 0x9d).ToColor();
    static constexpr Engine::Color PlayerTurnMiddleColor = Engine::Color32(0x1b, 0xa4, 0x7a).ToColor();
    static constexpr Engine::Color DemonstrationSliceColor = Engine::Color32(0xff, 0x66, 0x00).ToColor();
    static constexpr Engine::Color DemonstrationMiddleColor = Engine::Color32(0xe2, 0x51, 0x11).ToColor();

    // An instruction screen has slid in; with its index.
    Engine::Event<void(int)> OnScreenAdvanced;
    Engine::Event<void()> OnQuitClicked;
    Engine::Event<void()> OnResetClicked;
    Engine::Event<void()> OnSkipTutorialClicked;

    // Template settings; any of them may be missing.
    struct Elements {
        // In the order they show; each carries a TutorialSubScreen.
        std::vector<Engine::SceneObject*> stage1TutorialScreens;
        Engine::Text* bannerText = nullptr;
        Engine::Image* leftSlice = nullptr;
        Engine::Image* rightSlice = nullptr;
        Engine::Image* middleSlice = nullptr;
        PlayResultsCalloutHandler* playResultCallout = nullptr;
        PlayTransitionHandler* transitionEffect = nullptr;
        Engine::Button* pauseButton = nullptr;
        Engine::Button* skipButton = nullptr;
    };
    void SetElements(const Elements& elements);

    // The shown instruction screen's sub-screen; none before the first.
    TutorialSubScreen* CurrentSubScreen() const;
    // The index of the shown instruction screen, -1 before the first.
    int CurrentScreen() const { return _currentScreen; }
    int ScreenCount() const { return static_cast<int>(_stage1TutorialScreens.size()); }
    // The pause button's object; none when the template has none.
    Engine::SceneObject* PauseButton() const;
    Engine::Button* SkipButton() const;
    PlayResultsCalloutHandler* ResultCallout() const;
    PlayTransitionHandler* TransitionEffect() const;
    Engine::Text* BannerText() const;
    // The pause menu while it is open.
    UI::GamePauseOverlay* PauseMenu() const;

    // The next instruction screen slides in; on the last one nothing happens.
    void ForceScreenChange();
    // The shown instruction screen slides out and is switched off.
    void DisableCurrentView();
    // The shown sub-screen's extra objects are hidden.
    void HideSubScreenItems();
    // The banner's text (DEFAULT_BANNER_TEXT when empty) in the player's or the demonstration's colours.
    void UpdateBanner(const std::string& text, bool playerTurn);
    // The callout with the message in the state's style; `completion` (when given) runs once when it
    // has finished.
    void TriggerCalloutMessage(const std::string& message, CalloutStates state, Engine::Delegate<void()> completion = {});
    // The wipe's chevrons in that club's colours.
    void SetTransitionEffectColor(const std::string& teamAbbreviation);
    // Both callbacks (either may be none) run, in this order, when the wipe covers the screen.
    void TriggerTransitionEffect(Engine::Delegate<void()> onScreenObscured, Engine::Delegate<void()> onTransitionComplete);

    // The buttons.
    void OnPauseClicked();
    void OnSkipClicked();

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}

protected:
    // The first activation: the wipe in the player's club colours.
    virtual void OnFirstActivation();
    // The selected club, else the one the stadium plays for the player (none without either).
    std::string PlayerTeam() const;

private:
    void OnPausePlay();
    void OnPauseReset();
    void OnPauseQuit();
    void ClosePauseMenu();

    std::vector<Engine::Ref<Engine::SceneObject>> _stage1TutorialScreens;
    Engine::Ref<Engine::Text> _bannerText;
    Engine::Ref<Engine::Image> _leftSlice;
    Engine::Ref<Engine::Image> _rightSlice;
    Engine::Ref<Engine::Image> _middleSlice;
    Engine::Ref<PlayResultsCalloutHandler> _playResultCallout;
    Engine::Ref<PlayTransitionHandler> _transitionEffect;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<UI::GamePauseOverlay> _pauseOverlay;
    Engine::Ref<TutorialSubScreen> _tutorialSubScreen;
    int _currentScreen = -1;
};

} // namespace Zorvex::Project
