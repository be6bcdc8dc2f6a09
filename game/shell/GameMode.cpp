/*
 * Runs one mini-game from load to exit, in steps driven by the loading curtain. LoadAssets checks
 * the arguments and closes the curtain; once the screen is covered, ContinueLoadAssets picks the
 * controller builder and tags analytics, and OnStartFlowCompleted builds the controller and its
 * scene, then opens the curtain. Bad arguments or a failed build lead back to the menu mode.
 * _covered splits disposal in two: before it is set only the curtain subscriptions are undone,
 * after it the exit, score, controller, audio and camera are dealt with too.
 */
#include "game/shell/GameMode.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "framework/ui/ViewStackManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/MenuState.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace Zorvex::Project {

namespace {

constexpr std::string_view TaggingSection = "games";
constexpr std::string_view TaggingPage = "landing";

std::string NameOf(ChallengeType type) {
    const auto name = Tandrel::EnumUtils::GetName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(type));
}

// Element 0: a goal record, or none (an empty element, nullptr or an empty record pointer).
bool ReadGoal(const std::any& element, std::shared_ptr<ChallengeGoalData>& goal) {
    if (!element.has_value() || element.type() == typeid(std::nullptr_t)) {
        goal.reset();
        return true;
    }
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
    // exact stored type only, so an element holding a raw ChallengeGoalData pointer falls through
    // to false, and goal keeps its old value.
    if (const auto* record = std::any_cast<std::shared_ptr<ChallengeGoalData>>(&element)) {
        goal = *record;
        return true;
    }
    return false;
}

void SetMainCameraClear(Engine::CameraClearFlags flags) {
    const GameController* root = GameController::Instance();
    if (Engine::Camera* camera = root ? root->mainCamera() : nullptr) camera->SetClearFlags(flags);
}

} // namespace

GameMode* GameMode::Current() {
    const GameController* root = GameController::Instance();
    Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    Tandrel::Mode* current = modes ? modes->CurrentMode() : nullptr;
    // typeid on the dereferenced pointer gives the object's real type and needs a non-null one,
    // hence the test before it. The match makes the static_cast below valid.
    if (!current || typeid(*current) != typeid(GameMode)) return nullptr;
    return static_cast<GameMode*>(current);
}

Engine::Component* GameMode::GetBallCarrierComponent() {
    const GameMode* game = Current();
    return game ? game->ballCarryingPlayer.Get() : nullptr;
}

void GameMode::SetBallCarrier(Engine::Component* player) {
    if (GameMode* game = Current()) game->ballCarryingPlayer = player;
}

std::optional<std::string_view> GameMode::SubsectionFor(ChallengeType type) {
    switch (type) {
    case ChallengeType::Kicking: return "kicking";
    case ChallengeType::Throwing: return "passing";
    case ChallengeType::Running: return "rushing";
    case ChallengeType::Drive: return "game day";
    case ChallengeType::ThrowingAccuracy: return "throwing accuracy";
    case ChallengeType::Catching: return "catching challenge";
    // Interception and Tutorial end here, and ContinueLoadAssets then leaves the shared subsection
    // alone.
    default: return std::nullopt;
    }
}

std::string_view GameMode::ExitIdFor(const ChallengeGoalData* goalData) {
    // No record and an unlisted type differ: null gives "Tutorial", while a record whose type has
    // no case gives "Drive".
    return goalData ? ExitIdFor(goalData->assignedChallengeType) : "Tutorial";
}

std::string_view GameMode::ExitIdFor(ChallengeType type) {
    switch (type) {
    case ChallengeType::Kicking: return "FieldGoal";
    case ChallengeType::Throwing: return "PerfectPasser";
    case ChallengeType::Running: return "RunningHero";
    case ChallengeType::Drive: return "Drive";
    case ChallengeType::ThrowingAccuracy: return "PrecissionPasser";
    case ChallengeType::Catching: return "BestHands";
    case ChallengeType::Interception: return "InsaneIntercepts";
    default: return "Drive";
    }
}

void GameMode::LoadAssets(const std::vector<std::any>& args) {
    std::shared_ptr<ChallengeGoalData> goal;
    // The size test comes first so that neither index runs past the end. goal is only a probe
    // here: ContinueLoadAssets reads the record again once the screen is covered.
    if (args.size() < 2 || !std::any_cast<ChallengeType>(&args[1]) || !ReadGoal(args[0], goal)) {
        Engine::Log::Error("[GameMode]LoadAssets- Expected [goal record or none, ChallengeType, ...]; the game "
                           "does not load; back to the menu");
        // The screen that asked has turned its input off: a fresh menu gives the player a way on.
        ReturnToMenu();
        return;
    }
    GameController* root = GameController::Instance();
    LoadingCurtain* curtain = root ? root->GetTransitionOverlay() : nullptr;
    if (!curtain) {
        Engine::Log::Error("[GameMode]LoadAssets- No loading curtain; the game cannot load");
        return;
    }
    _loadingOverlay = curtain;
    // args is captured by copy because the cover may come after the caller's vector is gone. The
    // delegate is kept in a member so that the same one can be unsubscribed; while it is set, the
    // load still waits for the cover.
    _coveredCallback = [this, args] { ContinueLoadAssets(args); };
    curtain->ScreenCovered += _coveredCallback;

    bool tutorialCaption = false;
    // Elements 2 and 3 are optional, so a wrong type there costs a warning and not the load.
    if (args.size() > 2) {
        if (const MenuState* returnState = std::any_cast<MenuState>(&args[2])) {
            MenuMode::LastMenuState() = *returnState;
        } else {
            Engine::Log::Warning("[GameMode]LoadAssets- Element 2 is not a MenuState; the return state stays");
        }
        if (args.size() > 3) {
            if (const bool* flag = std::any_cast<bool>(&args[3])) {
                tutorialCaption = *flag;
            } else {
                Engine::Log::Warning("[GameMode]LoadAssets- Element 3 is not a caption flag; showing \"LOADING...\"");
            }
        }
    }
    // Always: a curtain that is never told to come in never covers, and the load would wait forever.
    curtain->BeginTransitionIn(tutorialCaption);
    // Handles a curtain that covers the screen without raising ScreenCovered. If the signal did
    // fire inside BeginTransitionIn, the callback is empty by now and this second call returns at
    // once.
    if (curtain->IsScreenCovered()) ContinueLoadAssets(args);
}

void GameMode::ContinueLoadAssets(const std::vector<std::any>& args) {
    if (!_coveredCallback) return;
    if (LoadingCurtain* curtain = _loadingOverlay.Get()) curtain->ScreenCovered -= _coveredCallback;
    _coveredCallback = nullptr;

    ContinueLoad();
    // Set before the steps that can fail, so that a return to the menu from OnStartFlowCompleted
    // still gets the full clean-up in OnDispose.
    _covered = true;
    _challengeType = std::any_cast<ChallengeType>(args[1]);
    // A tutorial keeps _goalData null whatever element 0 holds, so its exit is reported as
    // "Tutorial".
    if (_challengeType != ChallengeType::Tutorial) ReadGoal(args[0], _goalData);

    GameController* root = GameController::Instance();
    const ChallengeControllerRegistry::Builder* builder = root ? root->ChallengeControllers().Find(_challengeType) : nullptr;
    // An unregistered type leaves the builder empty, which OnStartFlowCompleted tests before
    // calling it.
    _instantiateController = builder ? *builder : nullptr;
    if (const auto subsection = SubsectionFor(_challengeType)) AnalyticsManager::SiteSubSection() = std::string(*subsection);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        analytics->SendTaggingAction(std::string(TaggingSection), AnalyticsManager::SiteSubSection(),
                                     std::string(TaggingPage));
    }
    OnStartFlowCompleted();
}

void GameMode::OnStartFlowCompleted() {
    GameController* root = GameController::Instance();
    if (root) root->ClearAllViews();
    SetMainCameraClear(Engine::CameraClearFlags::Skybox);

    if (!_instantiateController) {
        Engine::Log::Error("[GameMode]OnStartFlowCompleted- No controller is registered for " + NameOf(_challengeType) +
                           "; back to the menu");
        ReturnToMenu();
        return;
    }
    // The sounds of a game stay loaded while it runs: no play of it reads a clip from disk again.
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->SetKeepPlayedClips(true);
    try {
        // Stored in the member before the scene is set up: if SpawnSceneObjects throws, OnDispose
        // still finds the controller and disposes it.
        _challengeController = _instantiateController(_goalData);
        if (!_challengeController) {
            Engine::Log::Error("[GameMode]OnStartFlowCompleted- The builder of " + NameOf(_challengeType) +
                               " made no controller; back to the menu");
            ReturnToMenu();
            return;
        }
        _challengeController->SpawnSceneObjects();
    } catch (const std::exception& e) {
        Engine::Log::Error("[GameMode]OnStartFlowCompleted- Setting up " + NameOf(_challengeType) + " failed: " +
                           e.what() + "; back to the menu");
        ReturnToMenu();
        return;
    }

    MarkAsReady();
    if (LoadingCurtain* curtain = _loadingOverlay.Get()) {
        // Before uncovering: a curtain without an animation closes inside BeginTransitionOut.
        curtain->Closed += {this, &GameMode::OnTransitionOut};
        // Set before BeginTransitionOut because OnTransitionOut may run inside that call and clear
        // it; set afterwards, it would stay true with no subscription left.
        _listeningForClose = true;
        curtain->BeginTransitionOut();
    }
}

void GameMode::OnTransitionOut(Tandrel::View& view) {
    // Unsubscribing first keeps a later close of the same curtain from playing the sound again.
    view.Closed -= {this, &GameMode::OnTransitionOut};
    _listeningForClose = false;
    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(IntoGameSound, "SFX", false, 1.0f);
}

void GameMode::ReturnToMenu() {
    Tandrel::ModeManager* modes = Manager();
    if (!modes) return;
    // The menu takes over the curtain (covering already, or to come); this mode may be disposed
    // inside the change, so nothing may follow it.
    modes->ChangeMode<MenuMode>({});
}

void GameMode::ForgetCurtain() {
    // Both subscriptions point back at this mode, so a curtain that outlives it would call into a
    // destroyed object. Removal needs _coveredCallback, so that is cleared only afterwards. If the
    // curtain is already gone, just the mode's own fields are reset.
    if (LoadingCurtain* curtain = _loadingOverlay.Get()) {
        if (_coveredCallback) curtain->ScreenCovered -= _coveredCallback;
        if (_listeningForClose) curtain->Closed -= {this, &GameMode::OnTransitionOut};
    }
    _coveredCallback = nullptr;
    _listeningForClose = false;
    _loadingOverlay.Reset();
}

void GameMode::OnDispose() {
    if (!_covered) {
        // Dropped before its curtain covered the screen: no game ran, so none exited.
        ForgetCurtain();
        return;
    }
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        analytics->TrackAction(std::string(GameExitedEvent), "id", std::string(ExitIdFor(_goalData.get())));
    } else {
        Engine::Log::Warning("[GameMode]OnDispose- No analytics manager; the game's exit is not reported");
    }
    // Null when no builder was found, or when it returned nothing or threw; the exit above is
    // reported even then.
    if (_challengeController) {
        // The score is read before Dispose, while the controller still has its game.
        if (GameController* root = GameController::Instance()) root->RememberLastGameScore(_challengeController->Score());
        _challengeController->Dispose();
    }
    if (const GameController* root = GameController::Instance())
        if (Tandrel::AudioManager* audio = root->AudioManager()) audio->SetKeepPlayedClips(false);
    SetMainCameraClear(Engine::CameraClearFlags::SolidColor);
    ForgetCurtain();
}

} // namespace Zorvex::Project
