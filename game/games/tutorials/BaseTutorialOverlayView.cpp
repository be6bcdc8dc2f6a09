/*
 * Drives a tutorial HUD made of template parts that may be absent: SetElements stores them as
 * refs, and later calls look a part up again and skip it when it is gone. SetElements has to run
 * before OnViewCreate, which hooks the click handlers onto the buttons stored by then.
 * _currentScreen and _tutorialSubScreen carry the instruction sequence: ForceScreenChange moves
 * them forward, while DisableCurrentView only hides what they point at. Pausing opens a menu and
 * stops game time; quit, reset and skip are passed on through this view's own events.
 */
#include "game/games/tutorials/BaseTutorialOverlayView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/PlayTransitionHandler.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/games/tutorials/TutorialSubScreen.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"
#include "game/ui/flow/GamePauseOverlay.h"

namespace Zorvex::Project {

// Replaces the list of screens but leaves _currentScreen alone, so the sequence does not start
// over when this is called after a screen has been shown.
void BaseTutorialOverlayView::SetElements(const Elements& e) {
    _stage1TutorialScreens.clear();
    // A null entry is kept as an empty ref, so the indices still match the template's order and
    // ScreenCount() counts it.
    for (Engine::SceneObject* screen : e.stage1TutorialScreens) _stage1TutorialScreens.emplace_back(screen);
    _bannerText = e.bannerText;
    _leftSlice = e.leftSlice;
    _rightSlice = e.rightSlice;
    _middleSlice = e.middleSlice;
    _playResultCallout = e.playResultCallout;
    _transitionEffect = e.transitionEffect;
    _pauseButton = e.pauseButton;
    _skipButton = e.skipButton;
}

TutorialSubScreen* BaseTutorialOverlayView::CurrentSubScreen() const { return _tutorialSubScreen.Get(); }
Engine::SceneObject* BaseTutorialOverlayView::PauseButton() const {
    Engine::Button* pause = _pauseButton.Get();
    return pause ? &pause->GetSceneObject() : nullptr;
}
Engine::Button* BaseTutorialOverlayView::SkipButton() const { return _skipButton.Get(); }
PlayResultsCalloutHandler* BaseTutorialOverlayView::ResultCallout() const { return _playResultCallout.Get(); }
PlayTransitionHandler* BaseTutorialOverlayView::TransitionEffect() const { return _transitionEffect.Get(); }
Engine::Text* BaseTutorialOverlayView::BannerText() const { return _bannerText.Get(); }
UI::GamePauseOverlay* BaseTutorialOverlayView::PauseMenu() const { return _pauseOverlay.Get(); }

void BaseTutorialOverlayView::OnViewCreate() {
    if (Engine::Button* skip = _skipButton.Get()) skip->OnClick().AddListener({this, &BaseTutorialOverlayView::OnSkipClicked});
    if (Engine::Button* pause = _pauseButton.Get()) pause->OnClick().AddListener({this, &BaseTutorialOverlayView::OnPauseClicked});
}

void BaseTutorialOverlayView::OnViewStart() { OnFirstActivation(); }

// Colours the wipe before a transition needs it. An override that does not call this version has
// to set the colour itself.
void BaseTutorialOverlayView::OnFirstActivation() { SetTransitionEffectColor(PlayerTeam()); }

std::string BaseTutorialOverlayView::PlayerTeam() const {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    // A selected team wins even if its abbreviation is empty; the field is asked only when nothing
    // is selected.
    if (const auto* selected = data ? data->GetSelectedTeam() : nullptr) return selected->Abbreviation;
    // No club chosen yet: the one the stadium dresses the player's side in.
    const Field* field = GetScene().FindObjectOfType<Field>();
    return field ? field->playerTeam() : std::string();
}

// ---- instruction screens ----

void BaseTutorialOverlayView::ForceScreenChange() {
    // Starts from -1, so the first call shows index 0. With three screens, the call made at index
    // 2 gets next = 3 and returns, leaving the last screen as it is.
    const int next = _currentScreen + 1;
    if (next >= ScreenCount()) return;
    // The old screen is switched off at once, without its slide-out; call DisableCurrentView
    // beforehand when it should leave with the transition.
    if (_currentScreen >= 0)
        if (Engine::SceneObject* shown = _stage1TutorialScreens[static_cast<size_t>(_currentScreen)].Get()) shown->SetActive(false);
    _currentScreen = next;
    Engine::SceneObject* screen = _stage1TutorialScreens[static_cast<size_t>(next)].Get();
    // An empty slot still uses up its index, but nothing is shown and OnScreenAdvanced is not
    // raised. The old sub-screen is dropped so that CurrentSubScreen() does not return one
    // belonging to a hidden screen.
    if (!screen) {
        _tutorialSubScreen.Reset();
        return;
    }
    screen->SetActive(true);
    TutorialSubScreen* sub = screen->GetComponent<TutorialSubScreen>();
    // Stored before the slide-in starts, so listeners of OnScreenAdvanced already find the new
    // sub-screen through CurrentSubScreen().
    _tutorialSubScreen = sub;
    if (!sub) {
        OnScreenAdvanced.Raise(next);
        return;
    }
    // The index is captured by value: the event names the screen that slid in, even if
    // _currentScreen has moved on by then.
    sub->TransitionIn(Engine::Delegate<void()>::Owned(this, [this, next] { OnScreenAdvanced.Raise(next); }));
}

void BaseTutorialOverlayView::DisableCurrentView() {
    // _currentScreen is not changed here, so the next ForceScreenChange goes on to the following
    // screen and does not show this one again.
    if (_currentScreen < 0 || _currentScreen >= ScreenCount()) return;
    Engine::SceneObject* screen = _stage1TutorialScreens[static_cast<size_t>(_currentScreen)].Get();
    if (!screen || !screen->IsActiveSelf()) return;
    // The callback can run after the slide-out, when the object may be gone; it therefore holds a
    // ref and looks it up again instead of keeping the raw pointer.
    Engine::Ref<Engine::SceneObject> ref = screen;
    const auto off = [ref] {
        if (Engine::SceneObject* s = ref.Get()) s->SetActive(false);
    };
    if (TutorialSubScreen* sub = _tutorialSubScreen.Get()) sub->TransitionOut(Engine::Delegate<void()>::Owned(this, off));
    else off();
}

void BaseTutorialOverlayView::HideSubScreenItems() {
    if (TutorialSubScreen* sub = _tutorialSubScreen.Get()) sub->HideObjects();
}

// ---- banner, callout, wipe ----

void BaseTutorialOverlayView::UpdateBanner(const std::string& text, bool playerTurn) {
    // Colours and text are independent: an empty text with playerTurn set shows
    // DEFAULT_BANNER_TEXT in the player's colours.
    const Engine::Color sides = playerTurn ? PlayerTurnSliceColor : DemonstrationSliceColor;
    const Engine::Color middle = playerTurn ? PlayerTurnMiddleColor : DemonstrationMiddleColor;
    if (Engine::Image* left = _leftSlice.Get()) left->SetColor(sides);
    if (Engine::Image* right = _rightSlice.Get()) right->SetColor(sides);
    if (Engine::Image* centre = _middleSlice.Get()) centre->SetColor(middle);
    if (Engine::Text* label = _bannerText.Get()) label->SetText(text.empty() ? std::string(DEFAULT_BANNER_TEXT) : text);
}

void BaseTutorialOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                                    Engine::Delegate<void()> completion) {
    PlayResultsCalloutHandler* callout = _playResultCallout.Get();
    if (!callout || !callout->GetSceneObject().IsActiveInHierarchy()) {
        // Whoever waits on the callout still hears its end, also while the HUD is hidden under a
        // title card (a hidden callout never plays its animation to the end).
        Engine::Log::Warning("[BaseTutorialOverlayView]TriggerCalloutMessage- No result callout shown; completing at once");
        if (completion) completion();
        return;
    }
    // Registered before the callout is triggered, so a callout that ends immediately is still
    // heard.
    if (completion) callout->CalloutComplete.Add(std::move(completion));
    callout->TriggerCallout(message, state);
}

void BaseTutorialOverlayView::SetTransitionEffectColor(const std::string& teamAbbreviation) {
    if (PlayTransitionHandler* wipe = _transitionEffect.Get()) wipe->SetTeamColor(teamAbbreviation);
}

void BaseTutorialOverlayView::TriggerTransitionEffect(Engine::Delegate<void()> onScreenObscured,
                                                      Engine::Delegate<void()> onTransitionComplete) {
    PlayTransitionHandler* wipe = _transitionEffect.Get();
    if (!wipe) {
        Engine::Log::Warning("[BaseTutorialOverlayView]TriggerTransitionEffect- No screen wipe; going on at once");
        // Without a wipe both steps still run, in the usual order, because callers hang their
        // reset and their next stage on them.
        if (onScreenObscured) onScreenObscured();
        if (onTransitionComplete) onTransitionComplete();
        return;
    }
    if (onScreenObscured) wipe->OnTransitionObscuringScreen.Add(std::move(onScreenObscured));
    // Joins the same event as the first callback, so it runs while the screen is still covered,
    // not after the wipe has cleared. It is added second because the follow-up step builds on what
    // the first one has reset.
    if (onTransitionComplete) wipe->OnTransitionObscuringScreen.Add(std::move(onTransitionComplete));
    wipe->PlayChevronTransition();
}

// ---- buttons ----

void BaseTutorialOverlayView::OnPauseClicked() {
    // One menu at a time: a second click while it is open would push another and lose track of the
    // first.
    if (_pauseOverlay) return;
    GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* modals = views ? (*views)[UIConstants::Modals] : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(AssetPaths::Game::General::PauseOverlay) : nullptr;
    // Each lookup above yields null when the one before it failed, so a single test of menu covers
    // a missing controller, stack or template.
    UI::GamePauseOverlay* menu = modals && source ? modals->Push<UI::GamePauseOverlay>(source) : nullptr;
    if (!menu) {
        // Stopping time without a menu to go on from would freeze the tutorial for good.
        Engine::Log::Error("[BaseTutorialOverlayView]OnPauseClicked- No pause menu could be opened; the tutorial goes on");
        return;
    }
    // Time stops only once the menu exists; OnPausePlay is the handler here that starts it again.
    Engine::Time::SetTimeScale(0.0f);
    menu->TutorialInit();
    menu->QuitClicked.Add({this, &BaseTutorialOverlayView::OnPauseQuit});
    menu->ResetClicked.Add({this, &BaseTutorialOverlayView::OnPauseReset});
    menu->PlayClicked.Add({this, &BaseTutorialOverlayView::OnPausePlay});
    _pauseOverlay = menu;
}

void BaseTutorialOverlayView::OnPausePlay() {
    // Goes back to normal speed, not to whatever scale was set before the pause.
    Engine::Time::SetTimeScale(1.0f);
    ClosePauseMenu();
}

// Quit and reset leave the time scale to their listeners, who end or restart the tutorial.
void BaseTutorialOverlayView::OnPauseReset() {
    // Raised while the menu is still open; ClosePauseMenu then copes with a listener that has
    // closed it already.
    OnResetClicked.Raise();
    ClosePauseMenu();
}

void BaseTutorialOverlayView::OnPauseQuit() {
    OnQuitClicked.Raise();
    ClosePauseMenu();
}

void BaseTutorialOverlayView::ClosePauseMenu() {
    UI::GamePauseOverlay* menu = _pauseOverlay.Get();
    // Forgotten before it closes, so the pause button can open a new menu even if this one takes
    // time to go away.
    _pauseOverlay.Reset();
    // The listener may have cleared the stacks already.
    if (menu && !menu->IsClosing() && !menu->IsClosed()) menu->Close(false);
}

void BaseTutorialOverlayView::OnSkipClicked() {
    UI::UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    OnSkipTutorialClicked.Raise();
}

} // namespace Zorvex::Project
