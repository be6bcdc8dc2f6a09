/*
 * Moves the parts of the in-game HUD and passes the player's taps on to the game's controller.
 * SetElements hands over the widgets, OnViewCreate hooks their clicks, and later calls animate a
 * widget or raise an event. Pausing pushes a menu, saves the time scale and sets it to 0; the
 * handlers of the menu's choices bring time back through _paused, _restorePending and
 * _resumeTimeScale. Widgets are looked up through a Ref at the time of use, so a missing one makes
 * the call do nothing or, where a caller waits for a callback, run that callback at once.
 */
#include "game/core/hud/BaseGameOverlayView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTween.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "engine/render/Camera.h"
#include "game/core/cameras/CameraTurnToFace.h"
#include "game/core/field/Field.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/PlayTransitionHandler.h"
#include "game/core/hud/ScoreFlash.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/GameOverScreen.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/ui/flow/GamePauseOverlay.h"

namespace Zorvex::Project {

namespace {

constexpr glm::vec3 FullSize{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 ZeroSize{0.0f, 0.0f, 0.0f};

// Null when the controller or its view manager does not exist, so callers must check the result
// before they push or pop.
Tandrel::IViewStack* ModalsStack() {
    GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[UIConstants::Modals] : nullptr;
}

} // namespace

// Must run before OnViewCreate, the one place where the button clicks are hooked; a button handed
// over later would be shown but not heard.
void BaseGameOverlayView::SetElements(const Elements& e) {
    _resultCallout = e.resultCallout;
    _transitionEffect = e.transitionEffect;
    _scoreFlash = e.scoreFlash;
    _specialPowerButton = e.specialPowerButton;
    _pauseButton = e.pauseButton;
    _replayButton = e.replayButton;
    _quitButton = e.quitButton;
    _topBar = e.topBar;
    _gameOverButtons = e.gameOverButtons;
    _joystick = e.joystick;
    _snapButton = e.snapButton;
}

PlayResultsCalloutHandler* BaseGameOverlayView::ResultCallout() const { return _resultCallout.Get(); }
PlayTransitionHandler* BaseGameOverlayView::TransitionEffect() const { return _transitionEffect.Get(); }
ScoreFlash* BaseGameOverlayView::GetScoreFlash() const { return _scoreFlash.Get(); }
UI::GamePauseOverlay* BaseGameOverlayView::PauseMenu() const { return _pauseMenu.Get(); }
SpecialPowerButton* BaseGameOverlayView::GetSpecialPowerButton() const { return _specialPowerButton.Get(); }

void BaseGameOverlayView::OnViewCreate() {
    if (Engine::Button* pause = _pauseButton.Get()) {
        pause->OnClick().AddListener({this, &BaseGameOverlayView::OnPauseClicked});
        // The template's own x is kept as the visible position. TogglePauseButton computes both
        // ends of its slide from it, so it has to be read before the first slide moves the button.
        if (auto* rect = pause->GetSceneObject().GetComponent<Engine::RectTransform>())
            _pauseRestingX = rect->AnchoredPosition().x;
    }
    if (Engine::Button* replay = _replayButton.Get())
        replay->OnClick().AddListener({this, &BaseGameOverlayView::OnGameOverReplayClicked});
    if (Engine::Button* quit = _quitButton.Get())
        quit->OnClick().AddListener({this, &BaseGameOverlayView::OnGameOverQuitClicked});
    if (Engine::Button* snap = _snapButton.Get()) snap->OnClick().AddListener([this] { OnSnap.Raise(); });
    // The power and snap buttons start hidden, whatever the template says, until the game asks for
    // them.
    SetPowerButtonActive(false);
    HideSnapButton();
}

// Two flags are needed: _paused covers an open pause menu, _restorePending the rest of the frame
// after a choice, when the restoring routine is still waiting and may not get to run.
void BaseGameOverlayView::OnViewDestroy() {
    // Leaving the game while its time stands still must not leave the next screen frozen.
    if (_paused || _restorePending) Engine::Time::SetTimeScale(1.0f);
    _paused = false;
    _restorePending = false;
}

// Switches at once and leaves the scale alone, unlike ShowSpecialPowerButton and
// HideSpecialPowerButton, which tween it.
void BaseGameOverlayView::SetPowerButtonActive(bool on) {
    if (SpecialPowerButton* button = _specialPowerButton.Get()) button->GetSceneObject().SetActive(on);
}

void BaseGameOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                                Engine::Delegate<void()> completion) {
    PlayResultsCalloutHandler* callout = _resultCallout.Get();
    if (!callout) {
        // Without a banner the caller still hears the end, or its game would wait for ever.
        Engine::Log::Warning("[BaseGameOverlayView]TriggerCalloutMessage- No result callout; completing at once");
        if (completion) completion();
        return;
    }
    // The completion is registered before the callout starts, so it is in place however soon the
    // callout ends.
    callout->CalloutComplete.Add(std::move(completion));
    callout->TriggerCallout(message, state);
}

void BaseGameOverlayView::SetTransitionEffectColor(const std::string& teamAbbreviation) {
    if (PlayTransitionHandler* wipe = _transitionEffect.Get()) wipe->SetTeamColor(teamAbbreviation);
}

// Without a wipe both callbacks run inside this call, so a caller must have its state ready before
// it calls.
void BaseGameOverlayView::TriggerTransitionEffect(Engine::Delegate<void()> screenObscured,
                                                  Engine::Delegate<void()> transitionComplete) {
    PlayTransitionHandler* wipe = _transitionEffect.Get();
    if (!wipe) {
        Engine::Log::Warning("[BaseGameOverlayView]TriggerTransitionEffect- No screen wipe; going on at once");
        if (screenObscured) screenObscured();
        if (transitionComplete) transitionComplete();
        return;
    }
    wipe->OnTransitionObscuringScreen.Add(std::move(screenObscured));
    wipe->OnTransitionObscuringScreen.Add(std::move(transitionComplete));
    wipe->PlayChevronTransition();
}

void BaseGameOverlayView::TriggerScoreFlashEffect() {
    if (ScoreFlash* flash = _scoreFlash.Get()) flash->PlayFlashEffect();
}

// Slides the button between its resting x and a point 250 units to the right: with a resting x of
// -60 it goes out to 190 and comes back to -60. Both targets are absolute, so repeated or
// interrupted toggles cannot make the button drift.
void BaseGameOverlayView::TogglePauseButton(bool interactable) {
    Engine::Button* pause = _pauseButton.Get();
    if (!pause) return;
    // Set before the slide starts, so a button on its way out no longer takes taps.
    pause->SetInteractable(interactable);
    auto* rect = pause->GetSceneObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // A slide still under way would fight the new one over the same x.
    _pauseSlide.Cancel();
    const float to = interactable ? _pauseRestingX : _pauseRestingX + PauseSlideDistance;
    _pauseSlide = Engine::RectTween::AnchoredMoveX(*rect, to, PauseSlideSeconds);
    _pauseSlide.SetEase(interactable ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

// Everything that can fail comes first: the menu must exist before time is stopped. The _paused
// guard keeps a second call from pushing another menu and from saving the stopped scale of 0 in
// place of the real one.
void BaseGameOverlayView::OnPauseClicked() {
    if (_paused) return;
    Tandrel::IViewStack* modals = ModalsStack();
    GameController* root = GameController::Instance();
    const Engine::TemplatePtr source =
        root ? root->GetAsset<Engine::Template>(AssetPaths::Game::General::PauseOverlay) : nullptr;
    UI::GamePauseOverlay* menu = modals && source ? modals->Push<UI::GamePauseOverlay>(source) : nullptr;
    if (!menu) {
        // Stopping time without a menu to resume from would freeze the game for good.
        Engine::Log::Error("[BaseGameOverlayView]OnPauseClicked- No pause menu could be opened; the game goes on");
        return;
    }
    if (Engine::Button* pause = _pauseButton.Get()) pause->SetInteractable(false);
    _pauseMenu = menu;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->SendTaggingAction("games", AnalyticsManager::SiteSubSection(), "pause menu");
    menu->PlayClicked.Add({this, &BaseGameOverlayView::OnPauseResumeClicked});
    menu->ResetClicked.Add({this, &BaseGameOverlayView::OnPauseRestartClicked});
    menu->QuitClicked.Add({this, &BaseGameOverlayView::OnPauseQuitClicked});
    menu->NightClicked.Add({this, &BaseGameOverlayView::OnPauseNightClicked});
    menu->HelpClicked.Add({this, &BaseGameOverlayView::RaiseHelp});
    // The scale is saved so that slow motion survives a pause: 0.5 comes back as 0.5. A scale of 0
    // is saved as 1, since resuming to 0 would leave the game standing still.
    const float scale = Engine::Time::TimeScale();
    _resumeTimeScale = scale == 0.0f ? 1.0f : scale;
    Engine::Time::SetTimeScale(0.0f);
    _paused = true;
}

// Clears _paused at once but leaves time stopped until the routine runs, so the rest of this frame
// still sees the old scale. _restorePending marks that gap for OnViewDestroy.
void BaseGameOverlayView::RestoreTimeAtEndOfFrame() {
    _paused = false;
    _restorePending = true;
    Engine::StartRoutine(*this, RestoreTimeScale(_resumeTimeScale), "RestoreTimeScale");
}

// Takes the scale by value, so the routine keeps the one it was started with even if
// _resumeTimeScale changes while it waits.
Engine::Routine BaseGameOverlayView::RestoreTimeScale(float scale) {
    co_await Engine::EndOfFrame();
    Engine::Time::SetTimeScale(scale);
    _restorePending = false;
}

// Pops whatever view is on top of the modals without checking that it is the pause menu, so call
// it while the menu is the top view.
void BaseGameOverlayView::ClosePauseMenu() {
    if (Tandrel::IViewStack* modals = ModalsStack(); modals && modals->TopView()) modals->Pop(false);
    _pauseMenu = nullptr;
}

// Undoes OnPauseClicked: time, menu, and the button that was disabled when the menu opened.
void BaseGameOverlayView::OnPauseResumeClicked() {
    RestoreTimeAtEndOfFrame();
    ClosePauseMenu();
    if (Engine::Button* pause = _pauseButton.Get()) pause->SetInteractable(true);
}

// The new game is announced when the menu has closed, not on the tap. The listener has to be added
// before ClosePauseMenu pops the view, or the closing could pass unheard; with no view to wait
// for, the event is raised directly.
void BaseGameOverlayView::OnPauseRestartClicked() {
    Tandrel::IViewStack* modals = ModalsStack();
    if (Tandrel::View* top = modals ? modals->TopView() : nullptr)
        top->Closed.Add({this, &BaseGameOverlayView::RaisePlayAgainAfterClose});
    else
        OnPlayAgainClicked.Raise();
    ClosePauseMenu();
    RestoreTimeAtEndOfFrame();
    if (Engine::Button* pause = _pauseButton.Get()) pause->SetInteractable(true);
}

void BaseGameOverlayView::RaisePlayAgainAfterClose(Tandrel::View& /*view*/) {
    OnPlayAgainClicked.Raise();
}

// The camera sequence is ended and the time restore is queued before the event, so both are done
// even if a listener starts to tear the game down.
void BaseGameOverlayView::OnPauseQuitClicked() {
    EndCameraSequence();
    RestoreTimeAtEndOfFrame();
    OnQuitClicked.Raise();
}

void BaseGameOverlayView::OnPauseNightClicked() {
    StepFieldWeather(true);
}

void BaseGameOverlayView::OnPauseWeatherClicked() {
    StepFieldWeather(false);
}

// Night and weather are separate: a night step leaves rain and snow as they are. A weather step
// tests snow before rain, so clear goes to rain, rain to snow, and snow back to clear.
void BaseGameOverlayView::StepFieldWeather(bool night) {
    if (Field* field = GetScene().FindObjectOfType<Field>()) {
        if (night) {
            field->setIsNightTime(!field->isNightTime());
        } else if (field->isSnowing()) {
            field->setIsRaining(false);
            field->setIsSnowing(false);
        } else if (field->isRaining()) {
            field->setIsRaining(false);
            field->setIsSnowing(true);
        } else {
            field->setIsRaining(true);
        }
        // The setters above change the field's flags; this call hands over all three together, so
        // the field gets the unchanged ones as well.
        field->SetWeatherConditions(field->isNightTime(), field->isRaining(), field->isSnowing());
        ClosePauseMenu();
        if (Engine::Button* pause = _pauseButton.Get()) pause->SetInteractable(true);
    }
    RestoreTimeAtEndOfFrame();
}

void BaseGameOverlayView::OnPauseHelpClicked() {
    OnHelpClicked.Raise();
}

// Does nothing when there is no main camera or when the camera carries no CameraTurnToFace.
void BaseGameOverlayView::EndCameraSequence() {
    Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (auto* turn = camera ? camera->GetComponent<CameraTurnToFace>() : nullptr) turn->SequenceFinished();
}

// Theme hooks: the base ignores both calls, and a HUD that can be themed overrides them.
void BaseGameOverlayView::SetThemeImage(std::shared_ptr<Engine::Sprite> /*topBarPicture*/) {}

void BaseGameOverlayView::SetThemeColor() {}

// Brings back the top bar and the pause button. The special power button, which HideHUD also
// hides, stays hidden until ShowSpecialPowerButton is called.
void BaseGameOverlayView::ShowHUD() {
    if (Engine::RectTransform* bar = _topBar.Get()) {
        Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
        // Drops a shrink left over from HideHUD, so that two tweens do not pull the scale in
        // opposite directions.
        tweens.Cancel(bar->GetSceneObject());
        tweens.Scale(bar->GetSceneObject(), FullSize, ScaleSeconds).SetEase(Engine::Ease::OutBack);
    }
    if (_pauseButton) TogglePauseButton(true);
}

void BaseGameOverlayView::HideHUD() {
    if (Engine::RectTransform* bar = _topBar.Get()) {
        Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
        tweens.Cancel(bar->GetSceneObject());
        tweens.Scale(bar->GetSceneObject(), ZeroSize, ScaleSeconds);
    }
    TogglePauseButton(false);
    HideSpecialPowerButton();
}

// The object is made active before it grows, because HideSpecialPowerButton leaves it inactive.
// Growth starts from the current scale, so a button caught halfway through hiding turns round from
// there.
void BaseGameOverlayView::ShowSpecialPowerButton() {
    SpecialPowerButton* power = _specialPowerButton.Get();
    if (!power) return;
    Engine::SceneObject* button = &power->GetSceneObject();
    button->SetActive(true);
    power->SetInteractable(true);
    GetScene().Service<Engine::Tweens>().Cancel(*button);
    GetScene().Service<Engine::Tweens>().Scale(*button, FullSize, ScaleSeconds);
}

// Taps are refused at once, while the object stays active until the shrink ends so that the shrink
// can be seen.
void BaseGameOverlayView::HideSpecialPowerButton() {
    SpecialPowerButton* power = _specialPowerButton.Get();
    if (!power) return;
    Engine::SceneObject* button = &power->GetSceneObject();
    power->SetInteractable(false);
    GetScene().Service<Engine::Tweens>().Cancel(*button);
    // The closure keeps a Ref and not the raw pointer, because the button may be gone by the time
    // the tween completes.
    Engine::Ref<Engine::SceneObject> ref = button;
    GetScene()
        .Service<Engine::Tweens>()
        .Scale(*button, ZeroSize, ScaleSeconds)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([ref] {
            if (Engine::SceneObject* b = ref.Get()) b->SetActive(false);
        });
}

void BaseGameOverlayView::ShowGameOverButtons(const ChallengeGoalData& data, int score) {
    // A false result means no choice will come from the game-over screen, so the controller is
    // told to quit instead of being left to wait.
    if (!UI::GameOverScreen::ShowGameOverButtons(data, score, PreviousHighScore)) OnQuitClicked.Raise();
}

// Falls back on a child found by name when the template gave no object. Only a direct child is
// accepted, and it is stored so that later calls skip the search.
void BaseGameOverlayView::HideGameOverButtons() {
    if (!_gameOverButtons) {
        Engine::Transform* child = GetTransform().Find(GameOverButtonsName);
        if (!child || child->Parent() != &GetTransform()) return;
        _gameOverButtons = &child->GetSceneObject();
    }
    Engine::SceneObject* buttons = _gameOverButtons.Get();
    if (!buttons) return;
    buttons->SetActive(true);
    Engine::Ref<Engine::SceneObject> ref = buttons;
    GetScene().Service<Engine::Tweens>().Scale(*buttons, ZeroSize, ScaleSeconds).OnComplete([ref] {
        if (Engine::SceneObject* b = ref.Get()) b->SetActive(false);
    });
}

// ShowHUD runs after the event has returned, so a listener must not destroy this view while it
// handles the event.
void BaseGameOverlayView::OnGameOverReplayClicked() {
    EndCameraSequence();
    HideGameOverButtons();
    OnPlayAgainClicked.Raise();
    ShowHUD();
}

void BaseGameOverlayView::OnGameOverQuitClicked() {
    HideGameOverButtons();
    OnQuitClicked.Raise();
}

void BaseGameOverlayView::ShowJoystick() {
    Engine::OnScreenJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    Engine::SceneObject& object = joystick->GetSceneObject();
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    tweens.Cancel(object);
    // A joystick already at full size keeps it, and the tween changes nothing visible. At any
    // other size, say 0.4 in the middle of a hide, it starts again from zero.
    if (object.GetTransform().LocalScale() != FullSize) object.GetTransform().SetLocalScale(ZeroSize);
    object.SetActive(true);
    tweens.Scale(object, FullSize, ScaleSeconds);
}

// Only shrinks the joystick; the object stays active at scale zero. Use ToggleJoystick to switch
// it off.
void BaseGameOverlayView::HideJoystick() {
    Engine::OnScreenJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    tweens.Cancel(joystick->GetSceneObject());
    tweens.Scale(joystick->GetSceneObject(), ZeroSize, ScaleSeconds);
}

// Sets scale and active state at once, with no tween. startVisible also matters when switching
// off, since it decides the size that ShowJoystick finds next time.
void BaseGameOverlayView::ToggleJoystick(bool on, bool startVisible) {
    Engine::OnScreenJoystick* joystick = _joystick.Get();
    if (!joystick) return;
    // A held stick is let go before it is switched off, so the finger's last input does not stay
    // on.
    if (!on && joystick->IsTouched()) joystick->Release();
    Engine::SceneObject& object = joystick->GetSceneObject();
    GetScene().Service<Engine::Tweens>().Cancel(object);
    object.GetTransform().SetLocalScale(startVisible ? FullSize : ZeroSize);
    object.SetActive(on);
}

void BaseGameOverlayView::HideSnapButton() {
    if (Engine::Button* snap = _snapButton.Get()) snap->GetSceneObject().SetActive(false);
}

void BaseGameOverlayView::ShowSnapButton() {
    if (Engine::Button* snap = _snapButton.Get()) snap->GetSceneObject().SetActive(true);
}

// The base has no trackers and drops these values and titles; PlayNowOverlayView shows them.
void BaseGameOverlayView::UpdateLeftTracker(int /*value*/) {}
void BaseGameOverlayView::UpdateRightTracker(int /*value*/) {}
void BaseGameOverlayView::UpdateCenterTracker(int /*value*/) {}
void BaseGameOverlayView::UpdateLeftTitle(const std::string& /*title*/, bool /*useIcon*/) {}
void BaseGameOverlayView::UpdateRightTitle(const std::string& /*title*/, bool /*useIcon*/) {}
void BaseGameOverlayView::UpdateCenterTitle(const std::string& /*title*/, bool /*useIcon*/) {}

Engine::Routine BaseGameOverlayView::DelayedFreeze() {
    co_await Engine::WaitSeconds(FreezeDelaySeconds);
    Engine::Time::SetTimeScale(0.0f);
}

} // namespace Zorvex::Project
