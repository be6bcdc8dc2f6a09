/*
 * Plays whole games in a booted test application and checks what the challenge controller does at
 * each stage. A goal record goes in through StartGame, the factory registered by BootToMenu builds
 * a TestController for it, and Run then drives the logic through one play at a time. Controller
 * and logic note their stages in the shared journal `flow`, which the tests read along with the
 * score data, the HUD, the preferences and the game-over screen. The order is fixed: wiring and
 * preferences first, then BootToMenu, StartGame, Run. Parameterised suites repeat a game with one
 * setting changed.
 */
#include "tests/game/core/controller/ControllerTestSupport.h"

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Text.h"
#include "game/core/cameras/CameraIntroFlythrough.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/players/Player.h"
#include "game/core/plays/FactoryBridge.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/data/analytics/QueuedEvent.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/database/DataManager.h"
#include "game/ui/flow/GameOverScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ControllerTesting {
namespace {

// The goal that the tests start from: a score to reach within some attempts, worth 50 coins. The
// opponent is fixed to BKW rather than drawn, so team checks have a known answer, and useMyTeam
// lets the selected team take the player's side. Tests change single fields before StartGame,
// because the controller reads the record while loading.
std::shared_ptr<ChallengeGoalData> ScoreGoal(int attempts, int goalAmount) {
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->goalType = GoalType::Score;
    goal->attemptAmount = attempts;
    goal->goalAmount = goalAmount;
    goal->rewardAmount = 50;
    goal->assignedChallengeType = ChallengeType::Running;
    goal->useMyTeam = true;
    goal->randomizeOpponentTeam = false;
    goal->oppUlmarTeamAbbrev = "BKW";
    return goal;
}

// Shared by the suites below, which derive from it to add a parameter.
class ChallengeControllerTest : public ShellTesting::ShellFixture {
protected:
    // A derived class's members are destroyed before its base's, so without this the journal would
    // be gone while the scene still held a controller that writes to it. Resetting the scene here,
    // in the destructor's body, takes it down while `flow` still exists.
    ~ChallengeControllerTest() override { testScene.reset(); }

    // Boots to the home screen with the test game as the running game.
    void BootToMenu(bool tutorialSeen = true) {
        RegisterTemplates();
        // The formation: the logic with one figure of each side.
        testScene->RegisterTemplate(std::string(FormationPath), [](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& o = s.CreateObject("TestFormation");
            auto* logic = o.AddComponent<FlowLogic>();
            std::vector<Engine::Ref<Player>> figures;
            const auto source = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::Players::Player);
            // Home comes first and Visitor second, and the tests that index the controller's
            // players rely on that order.
            for (const auto side : {Character::PlayerTeam::Home, Character::PlayerTeam::Visitor}) {
                // If the player template can't be loaded the formation simply has no figures, so
                // games still start; the test of the teams' dress asserts that there are two.
                Engine::SceneObject* figure = source ? s.Instantiate(source, &o.GetTransform()) : nullptr;
                Player* player = figure ? figure->GetComponent<Player>() : nullptr;
                if (!player) continue;
                player->teamAffiliation = side;
                figures.emplace_back(player);
            }
            logic->SetPlayers(std::move(figures));
            return o;
        });
        // This formation has an object but no FlowLogic. It comes into play when a test names it
        // in `wiring.formation`.
        testScene->RegisterTemplate(std::string(EmptyFormationPath),
                                    [](Engine::Scene& s) -> Engine::SceneObject& { return s.CreateObject("NoLogic"); });
        SetFirstRunFlags(true, true);
        // Left unset, this key makes the next game a first game: the stadium screen shows its
        // how-to-play pictures and the journal gets a \"tutorial\" line. It has to be written
        // before Build and the first game.
        if (tutorialSeen) Prefs().SetInt(std::string(TutorialSeenKey), 1);
        Build();
        for (const ChallengeType type : {ChallengeType::Running, ChallengeType::Tutorial}) {
            // The first-run tutorial's controller is built in tutorial mode, as the drive's is.
            const bool tutorial = type == ChallengeType::Tutorial;
            // The factory runs when a game starts, not here, so it picks up whatever `wiring`
            // holds at that moment.
            root->ChallengeControllers().Register(type, [this, tutorial](std::shared_ptr<ChallengeGoalData> goal) {
                auto made = std::make_unique<TestController>(std::move(goal), tutorial, flow, wiring);
                // The caller owns the controller; the fixture keeps a plain pointer to the newest
                // one. A restart runs the factory again and moves this pointer on, and after a
                // return to the menu it must not be followed.
                controller = made.get();
                return made;
            });
        }
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
    }

    void StartGame(std::shared_ptr<ChallengeGoalData> goal) {
        // The goal is shared, not copied, so a test that keeps its own pointer can read back what
        // the game wrote, such as completedChallenge or the player's team.
        root->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Running});
        ASSERT_TRUE(RunUntilSettled<GameMode>("the game", 600));
    }

    // Valid once a game has loaded with a logic. The test with the empty formation reads
    // controller->logic() directly, since there it is null.
    FlowLogic& Logic() { return *controller->logic(); }

    // One run from the snap to its scoring.
    void Run(int endYard, bool success) {
        // A snap is only asked for in the Ready state, which comes after the intro or after the
        // next play is set up. The limit of 900 leaves room for the fly-in.
        ASSERT_TRUE(testScene->RunUntil([this] { return Logic().state() == GameState::Ready; }, 900, "the snap"));
        Logic().snapRequested = true;
        ASSERT_TRUE(testScene->RunUntil([this] { return Logic().state() == GameState::InProgress; }, 10, "the run"));
        // Earlier plays have left their own result lines in the journal, so the search starts from
        // the length it has now. Otherwise a second Run would be satisfied by the first one's
        // result and return too early.
        const size_t before = flow.size();
        // The pair is the yard line where the run ends and whether it succeeded. Yards gained are
        // the start minus the end: from 75, an end at 40 gains 35, and an end at 0 is a touchdown.
        Logic().resultRequested = std::make_pair(endYard, success);
        ASSERT_TRUE(testScene->RunUntil(
            [&] { return std::any_of(flow.begin() + static_cast<long>(before), flow.end(), [](const std::string& l) { return l.rfind("result", 0) == 0; }); },
            10, "the result"));
    }

    // Null when no modal is open and also when the top one is of another kind, so it can be
    // polled. Tests call WaitForGameOverScreen before reading through it.
    UI::GameOverScreen* GameOverModal() const {
        return dynamic_cast<UI::GameOverScreen*>(Stack("Modals")->TopView());
    }
    bool WaitForGameOverScreen() {
        return testScene->RunUntil([this] { return GameOverModal() != nullptr; }, 1200, "the game-over screen");
    }
    // Compares whole lines, so the number belongs to the match: \"track best 200\" is not found by
    // \"track best\".
    bool Wrote(const std::string& line) const { return std::find(flow.begin(), flow.end(), line) != flow.end(); }

    Journal flow;
    TestController::Wiring wiring;
    // Null until the first game starts.
    TestController* controller = nullptr;
};

// The goal of 100 is out of reach of the first run's 35 points, so a second play follows. The
// touchdown then brings 100 more, for 135, and the goal ends the game although an attempt is left.
TEST_F(ChallengeControllerTest, AGamePlaysFromTheSnapThroughTheWipeToTheGameOverScreen) {
    BootToMenu();
    auto goal = ScoreGoal(2, 100);
    StartGame(goal);

    Run(40, true);  // 35 yards
    Run(0, true);   // a touchdown from 40 at multiplier 1: 40 + 60
    ASSERT_TRUE(WaitForGameOverScreen());

    // The whole journal is compared, so an extra, missing or misplaced stage fails. Result lines
    // carry the running total, 35 and then 135, and \"next play\" stands only between the two
    // plays because the second one ends the game.
    EXPECT_EQ(flow, (Journal{"populate 75", "intro finished", "start", "snap", "result 35", "next play", "populate 40",
                             "snap", "result 135", "bonus check", "game over", "track best -1", "outro finished"}));
    const BaseScoringData& data = controller->data();
    EXPECT_EQ(data.score(), 135);
    EXPECT_EQ(data.touchdowns(), 1);
    // Two attempts and two runs leave one: the 35-yard run used an attempt and the touchdown did
    // not. The touchdown did raise the multiplier to 2, for later plays.
    EXPECT_EQ(data.remainingAttempts(), 1);
    EXPECT_EQ(data.multiplier(), 2);
    EXPECT_EQ(Prefs().GetInt(std::string(BestScoreKey), -1), 135);
    EXPECT_TRUE(goal->completedChallenge);
    EXPECT_EQ(root->ChallengeManager().CoinsEarnedFromChallenge(), 50);
    EXPECT_EQ(GameOverModal()->CurrentScore(), 135);
    EXPECT_TRUE(GameOverModal()->IsHighScoreGame());
    ASSERT_NE(controller->gameOverlay(), nullptr);
    // By now the preferences hold 135, but the overlay still has -1, the value for no earlier
    // best. It must be read before the new score is stored, or a record could not be told from a
    // tie.
    EXPECT_EQ(controller->gameOverlay()->PreviousHighScore, -1);
    // The record's change events reached the HUD's trackers.
    auto* hud = dynamic_cast<PlayNowOverlayView*>(controller->gameOverlay());
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->LeftTracker(), nullptr);
    EXPECT_EQ(hud->LeftTracker()->Value()->GetText(), "135");
    EXPECT_EQ(hud->CenterTracker()->Value()->GetText(), "1");
    EXPECT_EQ(hud->RightTracker()->Value()->GetText(), "2");
}

TEST_F(ChallengeControllerTest, TheOldBestIsWhatTheEndOfTheGameSeesAndAWorseScoreKeepsIt) {
    BootToMenu();
    // Written before the game starts, so it is the best score that this game finds.
    Prefs().SetInt(std::string(BestScoreKey), 200);
    StartGame(ScoreGoal(1, 500));

    // From 75 to 60 gives 15 points, far below both the goal of 500 and the stored 200. The single
    // attempt is spent, so the game ends in a loss and the stored best has to survive it.
    Run(60, true);  // 15 yards, the last attempt
    ASSERT_TRUE(WaitForGameOverScreen());

    EXPECT_TRUE(Wrote("track best 200"));
    EXPECT_EQ(controller->gameOverlay()->PreviousHighScore, 200);
    EXPECT_EQ(Prefs().GetInt(std::string(BestScoreKey), -1), 200);
    EXPECT_FALSE(GameOverModal()->IsHighScoreGame());
    EXPECT_EQ(GameOverModal()->HighScore(), 200);
}

TEST_F(ChallengeControllerTest, AFirstGameWithoutAFlyThroughDoesNotWaitForTheScreensTutorialAtTheEnd) {
    BootToMenu(false);
    // A main camera without its fly-in.
    auto* flythrough = Scene().FindObjectOfType<CameraIntroFlythrough>(true);
    ASSERT_NE(flythrough, nullptr);
    // Removed at once, so the game starting on the next line already finds the camera without it.
    Scene().DestroyImmediate(flythrough);
    StartGame(ScoreGoal(1, 500));

    ASSERT_TRUE(Wrote("tutorial"));
    ASSERT_NE(controller->field()->jumbotron(), nullptr);
    // The pictures are up and this test never skips them. With no fly-in to hold back, the intro
    // must still reach Ready for the run, and the outro must not wait for the pictures either.
    EXPECT_TRUE(controller->field()->jumbotron()->IsTutorialVisible());
    Run(75, false);  // no gain, the last attempt

    EXPECT_TRUE(WaitForGameOverScreen());
    EXPECT_TRUE(Wrote("outro finished"));
}

TEST_F(ChallengeControllerTest, LeavingAGameSetsTheTimeScaleBackAndDisposesOfItsScene) {
    BootToMenu();
    Engine::Time::SetTimeScale(0.5f);  // left slowed by something earlier
    StartGame(ScoreGoal(3, 500));
    // Recorded by the test controller during its load: the scale of 0.5 was put back to 1 before
    // loading, not afterwards.
    EXPECT_EQ(controller->timeScaleAtLoad, 1.0f);
    ASSERT_NE(FactoryBridge::CurrentPlay(), nullptr);

    Engine::Time::SetTimeScale(0.0f);  // as the pause menu leaves it
    // Both ways out of a paused game are tried in turn. Each must restore the scale within the
    // call itself, since at zero any wait on scaled time would never end.
    controller->PlayAgainPressed();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Wrote("reset"));

    Engine::Time::SetTimeScale(0.0f);
    controller->QuitPressed();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu", 600));

    EXPECT_TRUE(Wrote("dispose"));
    // The stadium, the logic and the current play must all go with the game. CurrentPlay is
    // reached through a static call, so a play left there would outlive its scene and be seen by
    // the next game.
    EXPECT_EQ(Scene().FindObjectOfType<Field>(true), nullptr);
    EXPECT_EQ(Scene().FindObjectOfType<FlowLogic>(true), nullptr);
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
}

TEST_F(ChallengeControllerTest, TheFirstIntroWaitsForTheHowToPlayPicturesAndFliesInASecondAfterTheSkip) {
    BootToMenu(false);
    StartGame(ScoreGoal(3, 500));
    ASSERT_TRUE(Wrote("tutorial"));
    FieldJumbotron* screen = controller->field()->jumbotron();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Logic().IsIntroWaitingForTutorial());

    // Sixty steps make a second, so this is ten seconds in which the intro must not move on by
    // itself.
    testScene->Step(600);
    EXPECT_FALSE(Wrote("intro finished"));
    EXPECT_EQ(Logic().state(), GameState::Intro);

    ASSERT_NE(screen->Overlay(), nullptr);
    // The skip clears the waiting flag at once, but the intro goes on only after its pause and the
    // flight, when the state becomes Ready.
    screen->Overlay()->Skip();
    EXPECT_FALSE(Logic().IsIntroWaitingForTutorial());
    testScene->Step(60);
    EXPECT_FALSE(Wrote("intro finished")) << "the fly-in waits a second, then flies";
    ASSERT_TRUE(testScene->RunUntil([this] { return Wrote("intro finished"); }, 600, "the fly-in"));
    EXPECT_EQ(Logic().state(), GameState::Ready);
}

// Games that stop every routine on their logic each play, or replace their logic, keep the result
// delay: it runs on the controller's own object.
struct DelayCase {
    // Used as the suffix of the generated test's name, which googletest requires to be unique and
    // made of letters, digits and underscores. The other case structs do the same.
    const char* name;
    bool replacesTheLogic;
};

class ControllerDelayTest : public ChallengeControllerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ControllerDelayTest, TheResultDelayEndsInPlayCompleteWhateverBecomesOfTheLogic) {
    BootToMenu();
    StartGame(ScoreGoal(1, 500));
    Run(60, true);  // the last attempt: the delay, then the end of the game
    FlowLogic& logic = Logic();
    // Done right after the result, while the delay is running. A delay hosted by the logic would
    // be cut off here and \"game over\" would never be written.
    Engine::StopAllRoutines(logic);
    if (GetParam().replacesTheLogic) Scene().Destroy(logic.GetSceneObject());
    testScene->Step(60);
    EXPECT_FALSE(Wrote("game over")) << "two seconds of delay";
    // One second has passed, and 120 more steps bring the total to three, which covers the
    // two-second delay with some room.
    ASSERT_TRUE(testScene->RunUntil([this] { return Wrote("game over"); }, 120, "the end of the delay"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerDelayTest,
                         ::testing::Values(DelayCase{"LogicsRoutinesStopped", false}, DelayCase{"LogicReplaced", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeControllerTest, TheCameraStandsBehindTheCarrierByTheStadiumsMeasure) {
    BootToMenu();
    StartGame(ScoreGoal(3, 500));
    const Field& stadium = *controller->field();
    Engine::SceneObject& carrier = Scene().CreateObject("Carrier");
    // The carrier stands off the centre line and up the field, so the camera has to take both x
    // and z from it: x stays 6 and z becomes 30 - 22.5 = 7.5.
    carrier.GetTransform().SetPosition({6.0f, stadium.fullFieldMiddle().y, 30.0f});

    Logic().SetCameraRelativeToObject(carrier.GetTransform(), ChallengeLogicBase::CAMERA_Z_OFFSET,
                                      ChallengeLogicBase::CAMERA_HEIGHT, ChallengeLogicBase::CAMERA_X_ROTATION);

    // 0.15 of the 100 yards of 1.5 units behind, 18 above the field's middle.
    const glm::vec3 camera = root->mainCamera()->GetTransform().Position();
    EXPECT_NEAR(camera.x, 6.0f, 1e-3f);
    EXPECT_NEAR(camera.y, stadium.fullFieldMiddle().y + 18.0f, 1e-3f);
    EXPECT_NEAR(camera.z, 30.0f - 22.5f, 1e-3f);
}

TEST_F(ChallengeControllerTest, FiguresAreDressedInTheirSidesTeams) {
    BootToMenu();
    // The goal has useMyTeam set, so this selection dresses the home figure, while the visitor
    // wears the goal's BKW.
    root->DataManager()->SetSelectedTeam("ASK");
    StartGame(ScoreGoal(3, 500));

    const auto& figures = controller->players();
    ASSERT_EQ(figures.size(), 2u) << "the formation's two figures";
    EXPECT_EQ(figures[0]->TeamAbbreviation(), "ASK");
    EXPECT_EQ(figures[1]->TeamAbbreviation(), "BKW");
}

struct PowerCase {
    const char* name;
    UserDefines::PowerupType power;
    bool modeAttached;
};

class ControllerPowerTest : public ChallengeControllerTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(ControllerPowerTest, APowerGoalAttachesItsModeAndTheButtonComesOnAtTheSnap) {
    BootToMenu();
    auto goal = ScoreGoal(3, 500);
    goal->userTeamPowerup = GetParam().power;
    StartGame(goal);

    SuperheroGameMode* mode = controller->superheroGameMode();
    EXPECT_EQ(mode != nullptr, GetParam().modeAttached);
    if (mode) {
        // The mode sits on the overlay's own object, so it lives and dies with the HUD.
        EXPECT_EQ(&mode->GetSceneObject(), &controller->gameOverlay()->GetSceneObject());
    }
    // Before the first snap the switch is on only where a mode was attached. Without a power it
    // stays off until the run below turns it on.
    EXPECT_EQ(SpecialPowerButton::IsEnabled(), GetParam().modeAttached);

    Run(60, true);
    // The snap and the play's end switch the button on; a power mode then has its own say.
    if (!mode) {
        EXPECT_TRUE(SpecialPowerButton::IsEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerPowerTest,
                         ::testing::Values(PowerCase{"NoPower", UserDefines::PowerupType::NONE, false},
                                           PowerCase{"Speed", UserDefines::PowerupType::Speed, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the weekly games wire differently ----

using Activation = ChallengeController::LogicActivation;
using Attempts = ChallengeController::AttemptsTracking;

struct WiringCase {
    const char* name;
    TestController::Wiring wiring;
    bool logicActive;
    const char* attemptsShown;  // the centre tracker once one of the three attempts is left
};

class ControllerWiringTest : public ChallengeControllerTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(ControllerWiringTest, TheLogicAndTheAttemptsTrackerAreWiredAsTheGameAsks) {
    // Has to come before StartGame, because the factory hands the wiring over as it builds the
    // controller.
    wiring = GetParam().wiring;
    BootToMenu();
    StartGame(ScoreGoal(3, 500));
    EXPECT_EQ(controller->logicActiveAfterLoad, GetParam().logicActive);
    auto* hud = dynamic_cast<PlayNowOverlayView*>(controller->gameOverlay());
    ASSERT_NE(hud, nullptr);
    // Changing the record raises its change event. A tracked HUD then shows \"1\", while an
    // untracked one keeps its \"0\" even though the record holds 1.
    controller->data().SetRemainingAttempts(1);
    EXPECT_EQ(hud->CenterTracker()->Value()->GetText(), GetParam().attemptsShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerWiringTest,
    ::testing::Values(WiringCase{"AsTheArcadeGames", {Activation::Activate, Attempts::Tracked, std::nullopt}, true, "1"},
                      WiringCase{"LogicLeftInactive", {Activation::LeaveInactive, Attempts::Tracked, std::nullopt}, false, "1"},
                      WiringCase{"AttemptsUntracked", {Activation::Activate, Attempts::Untracked, std::nullopt}, true, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The arcade games load in one call: their formation's logic, the HUD, the record, the power mode.
TEST_F(ChallengeControllerTest, AnArcadeGameLoadedInOneCallPlaysToItsGameOverScreen) {
    wiring.arcadeLoading = true;
    BootToMenu();
    StartGame(ScoreGoal(1, 500));
    ASSERT_NE(controller->logic(), nullptr);
    EXPECT_TRUE(controller->logic()->GetSceneObject().IsActiveSelf());
    ASSERT_NE(controller->gameOverlay(), nullptr);
    ASSERT_NE(controller->Score(), std::nullopt);
    // The record was created from the goal, which allows one attempt.
    EXPECT_EQ(controller->Score()->attempts, 1);
    Run(60, true);
    ASSERT_TRUE(WaitForGameOverScreen());
    EXPECT_EQ(GameOverModal()->CurrentScore(), 15);
}

TEST_F(ChallengeControllerTest, AFormationWithoutTheGamesLogicIsLoggedAndLoadsNothingElse) {
    wiring.arcadeLoading = true;
    wiring.formation = EmptyFormationPath;
    BootToMenu();
    // StartGame still requires the mode to settle, so a load that stops early must let the change
    // of mode finish rather than hang it.
    StartGame(ScoreGoal(1, 500));
    EXPECT_TRUE(testScene->Log().Contains("Tests/Controller/EmptyFormation has no logic of the game"));
    EXPECT_EQ(controller->logic(), nullptr);
    EXPECT_EQ(controller->gameOverlay(), nullptr);
    EXPECT_EQ(controller->Score(), std::nullopt);
}

// Two powers meet here: the one in the goal record and the game's own. The button is initialised
// only when both are something other than NONE.
struct WeeklyPowerCase {
    const char* name;
    UserDefines::PowerupType goalPower;
    UserDefines::PowerupType gamePower;
    bool initialised;
};

class ControllerWeeklyPowerTest : public ChallengeControllerTest, public ::testing::WithParamInterface<WeeklyPowerCase> {};

// A weekly record may give the player's team a power-up: its button is set up for the game's own
// power, and no power game mode comes with it.
TEST_P(ControllerWeeklyPowerTest, AWeeklyPowerButtonIsSetUpWithoutAPowerGameMode) {
    const WeeklyPowerCase& c = GetParam();
    wiring.weeklyPower = c.gamePower;
    BootToMenu();
    auto goal = ScoreGoal(3, 500);
    goal->userTeamPowerup = c.goalPower;
    StartGame(goal);

    EXPECT_EQ(controller->superheroGameMode(), nullptr);
    SpecialPowerButton* button = controller->gameOverlay()->GetSpecialPowerButton();
    ASSERT_NE(button, nullptr);
    // The type comes from the game and not from the record: with Speed in the goal and Stealth in
    // the game, the button gets Stealth. If either is NONE, it stays at NONE and does not poll.
    EXPECT_EQ(button->PowerType, c.initialised ? c.gamePower : UserDefines::PowerupType::NONE);
    EXPECT_EQ(button->IsPolling(), c.initialised);
    EXPECT_FALSE(button->Interactable()) << "hidden until the game shows it";
    // Half a second, enough for a polling button to react to the switch, which is on. It must
    // still not be seen.
    testScene->Step(30);
    // A polled button follows the shared switch; hidden, it stands at no size.
    const Engine::SceneObject& object = button->GetSceneObject();
    EXPECT_TRUE(!object.IsActiveInHierarchy() || object.GetTransform().LocalScale().x == 0.0f);
    EXPECT_TRUE(SpecialPowerButton::IsEnabled()) << "the shared switch is the game's to set";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerWeeklyPowerTest,
    ::testing::Values(WeeklyPowerCase{"GhostPowerOnAPowerRecord", UserDefines::PowerupType::Speed,
                                      UserDefines::PowerupType::Stealth, true},
                      WeeklyPowerCase{"NoPowerOfItsOwnOnAPowerRecord", UserDefines::PowerupType::Speed,
                                      UserDefines::PowerupType::NONE, false},
                      WeeklyPowerCase{"NoPowerRecord", UserDefines::PowerupType::NONE, UserDefines::PowerupType::NONE,
                                      false},
                      WeeklyPowerCase{"GhostPowerOnANoPowerRecord", UserDefines::PowerupType::NONE,
                                      UserDefines::PowerupType::Stealth, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RestartCase {
    const char* name;
    bool withAnalytics;
    int resetEvents;
};

class ControllerRestartTest : public ChallengeControllerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(ControllerRestartTest, PlayAgainStartsTheSameGameAnewWithOrWithoutItsResetEvent) {
    BootToMenu();
    auto goal = ScoreGoal(3, 500);
    StartGame(goal);
    Run(60, true);
    // Kept to tell the new controller from the old one; after the restart it is only compared,
    // never read through.
    TestController* first = controller;

    first->Restart(GetParam().withAnalytics);
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game again", 600));
    EXPECT_NE(controller, first);
    // The same goal object is used again, but the record is new: the 15 points are gone and the
    // used attempt is back, 3 instead of 2.
    EXPECT_EQ(controller->challengeGoalData(), goal.get());
    EXPECT_EQ(controller->data().score(), 0);
    EXPECT_EQ(controller->data().remainingAttempts(), 3);
    // Sent or still in the local queue.
    int resets = 0;
    // An event may already have reached the client or still be waiting, so both places are
    // counted. Looking at one alone would make the result depend on when the queue is sent.
    for (const auto& call : eventClient->Calls()) resets += call.name == "v200_Game_Reset" ? 1 : 0;
    if (const auto* queue = AnalyticsManager::getInstance()->EventQueue())
        for (const QueuedEvent& event : *queue) resets += event.Action == "v200_Game_Reset" ? 1 : 0;
    EXPECT_EQ(resets, GetParam().resetEvents);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerRestartTest,
                         ::testing::Values(RestartCase{"ArcadeGame", true, 1}, RestartCase{"WeeklyGame", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the goal ----

struct GoalCase {
    const char* name;
    int goalAmount;
    bool reached;
};

class ControllerGoalTest : public ChallengeControllerTest, public ::testing::WithParamInterface<GoalCase> {};

// The run is worth 35 points against goals of 36, 35 and 20, so the middle case shows that
// equality counts as reached. With three attempts allowed, only the goal can end the game after
// one run.
TEST_P(ControllerGoalTest, ReachingTheGoalExactlyWinsAndEndsTheGame) {
    BootToMenu();
    auto goal = ScoreGoal(3, GetParam().goalAmount);
    StartGame(goal);

    Run(40, true);  // 35 points
    // Either line marks the end of the play: \"game over\" if the goal was reached, \"next play\"
    // if not. Waiting for just one would time out in the other cases.
    ASSERT_TRUE(testScene->RunUntil([this] { return Wrote("game over") || Wrote("next play"); }, 200, "play complete"));

    EXPECT_EQ(goal->completedChallenge, GetParam().reached);
    EXPECT_EQ(Wrote("game over"), GetParam().reached);
    EXPECT_EQ(Wrote("bonus check"), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerGoalTest,
                         ::testing::Values(GoalCase{"Below", 36, false}, GoalCase{"Exactly", 35, true},
                                           GoalCase{"Above", 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OutroCase {
    const char* name;
    GoalType goalType;
    int goalAmount;
    JumbotronOverlayState expected;
};

class ControllerOutroTest : public ChallengeControllerTest, public ::testing::WithParamInterface<OutroCase> {};

// The run's 15 points miss a goal of 500 and meet one of 15. An Attempts goal gets the positive
// outro even at 500, because its amount is not held against the score.
TEST_P(ControllerOutroTest, TheStadiumScreensOutroIsPositiveForAWinOrAnAttemptsGoal) {
    BootToMenu();
    auto goal = ScoreGoal(1, GetParam().goalAmount);
    goal->goalType = GetParam().goalType;
    StartGame(goal);

    Run(60, true);  // 15 points with the only attempt
    // Stops as the game ends, while the outro is still showing; waiting for the game-over screen
    // first would be too late to see its state.
    ASSERT_TRUE(testScene->RunUntil([this] { return Wrote("game over"); }, 300, "the end"));
    FieldJumbotron* screen = controller->field()->jumbotron();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Overlay(), nullptr);
    EXPECT_EQ(screen->Overlay()->CurrentState(), GetParam().expected);
    EXPECT_FALSE(Wrote("outro finished")) << "the outro runs its course first";
    EXPECT_TRUE(WaitForGameOverScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerOutroTest,
    ::testing::Values(OutroCase{"ScoreMissed", GoalType::Score, 500, JumbotronOverlayState::TryAgain},
                      OutroCase{"ScoreReached", GoalType::Score, 15, JumbotronOverlayState::GreatJob},
                      OutroCase{"AttemptsWhateverTheScore", GoalType::Attempts, 500, JumbotronOverlayState::GreatJob}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the teams ----

struct TeamCase {
    const char* name;
    const char* selectedTeam;  // "" for none
    bool withGoal;
    bool useMyTeam;
    const char* recordTeam;
    const char* expectedPlayer;
    const char* expectedOpponent;
    bool logged;
};

// With useMyTeam the selected team comes first, then the record's, then the first club, AMB.
// Without it the record's team counts even when another is selected, and an empty record goes
// straight to AMB. A fallback is logged.
class ControllerTeamTest : public ChallengeControllerTest, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(ControllerTeamTest, ThePlayersTeamFallsBackWhenNoneIsSelected) {
    const TeamCase& c = GetParam();
    BootToMenu();
    if (*c.selectedTeam) root->DataManager()->SetSelectedTeam(c.selectedTeam);
    if (c.withGoal) {
        auto goal = ScoreGoal(3, 500);
        goal->playerTeamAbbrev = c.recordTeam;
        goal->useMyTeam = c.useMyTeam;
        StartGame(goal);
        // The team is written back into the record: in the first case BKW goes in and ASK comes
        // out.
        EXPECT_EQ(goal->playerTeamAbbrev, c.expectedPlayer);
    } else {
        // StartGame always asks for Running, so the mode is changed directly here. The Tutorial
        // type picks the factory that builds the controller in tutorial mode, and the goal is
        // null.
        root->ModeManager()->ChangeMode<GameMode>(
            {std::shared_ptr<ChallengeGoalData>(), ChallengeType::Tutorial, MenuState::Arcade, true});
        ASSERT_TRUE(RunUntilSettled<GameMode>("the game", 600));
    }

    ASSERT_NE(controller->field(), nullptr);
    EXPECT_EQ(controller->field()->playerTeam(), c.expectedPlayer);
    EXPECT_EQ(controller->field()->opponentTeam(), c.expectedOpponent);
    // Either message counts as the fallback's log line, and cases that find their team at once
    // must log neither.
    EXPECT_EQ(testScene->Log().Contains("No selected team") || testScene->Log().Contains("names no team"), c.logged);
    // A tutorial controller (the one without a goal) populates no play while spawning.
    EXPECT_EQ(Wrote("populate 75"), c.withGoal);
}

TEST_F(ChallengeControllerTest, ARandomOpponentIsAnotherTeamInTheFirstSlot) {
    BootToMenu();
    root->DataManager()->SetSelectedTeam("ASK");
    auto goal = ScoreGoal(3, 500);
    goal->randomizeOpponentTeam = true;
    goal->oppUlmarTeamAbbrev.clear();
    // The second slot is filled on purpose: the drawn team must land in the empty first slot, and
    // OpposingTeam must then answer with that one.
    goal->oppPerrikTeamAbbrev = "BRC";
    StartGame(goal);

    EXPECT_FALSE(goal->oppUlmarTeamAbbrev.empty());
    EXPECT_NE(goal->oppUlmarTeamAbbrev, "ASK");
    EXPECT_EQ(goal->OpposingTeam(), goal->oppUlmarTeamAbbrev);
    EXPECT_EQ(controller->field()->opponentTeam(), goal->oppUlmarTeamAbbrev);
}

// Without a goal the opponent depends on the player's club: AMB meets BKW, while ASK meets AMB, so
// a team never plays itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerTeamTest,
    ::testing::Values(TeamCase{"SelectedTeam", "ASK", true, true, "BKW", "ASK", "BKW", false},
                      TeamCase{"RecordsTeam", "", true, true, "BRC", "BRC", "BKW", true},
                      TeamCase{"FirstClub", "", true, true, "", "AMB", "BKW", true},
                      TeamCase{"RecordsOwnTeamKept", "ASK", true, false, "BRC", "BRC", "BKW", false},
                      TeamCase{"RecordWithoutTeam", "ASK", true, false, "", "AMB", "BKW", true},
                      TeamCase{"NoGoalFirstClubPlaysTheThird", "", false, true, "", "AMB", "BKW", true},
                      TeamCase{"NoGoalSelectedTeam", "ASK", false, true, "", "ASK", "AMB", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ControllerTesting
