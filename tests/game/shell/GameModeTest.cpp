/*
 * Drives the game mode through the mode manager with lists of std::any arguments, and checks what
 * it does to the controllers, the curtain, the analytics and the menu state to return to. Every
 * test boots to the home screen first, with a journalling controller registered for each challenge
 * type, then changes mode and either looks at once or runs until the next mode has settled. The
 * controllers write to a vector owned by the fixture, so the scene must be gone before that
 * vector.
 */
#include "framework/utils/EnumUtils.h"
#include "game/core/players/Player.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/IChallengeController.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace ShellTesting;

namespace {

std::string TypeName(ChallengeType type) { return std::string(*Zorvex::Tandrel::EnumUtils::GetName(type)); }

// Writes "build <type> <goal type or none>", "spawn <type>" and "dispose <type>".
class TestController final : public IChallengeController {
public:
    TestController(ChallengeType type, std::shared_ptr<ChallengeGoalData> goal, Journal& journal)
        : _type(type), _journal(journal) {
        // The goal is read here only for its type and is not kept, so the line shows what the mode
        // passed on. A Kicking goal gives "build Kicking Kicking"; the tutorial, which has none,
        // gives "build Tutorial none".
        _journal.push_back("build " + TypeName(type) + " " + (goal ? TypeName(goal->assignedChallengeType) : "none"));
    }
    void SpawnSceneObjects() override { _journal.push_back("spawn " + TypeName(_type)); }
    void Dispose() override { _journal.push_back("dispose " + TypeName(_type)); }

private:
    ChallengeType _type;
    Journal& _journal;
};

std::shared_ptr<ChallengeGoalData> GoalOf(ChallengeType type) {
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = type;
    return goal;
}

class GameModeTest : public ShellFixture {
protected:
    // The scene goes first: a game still running when it goes writes to `controllers`.
    ~GameModeTest() override { testScene.reset(); }

    // Boots to the home screen with every game's test controller registered.
    void BootToMenu() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        for (const ChallengeType type : Zorvex::Tandrel::EnumUtils::GetValues<ChallengeType>()) {
            root->ChallengeControllers().Register(type, [this, type](std::shared_ptr<ChallengeGoalData> goal) {
                return std::make_unique<TestController>(type, std::move(goal), controllers);
            });
        }
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        // Drops what the boot wrote, so that the tests can read the front of journal or compare
        // the whole of modes.
        journal.clear();
        modes.clear();
    }

    bool Queued(const std::string& action, const std::string& id) const {
        const auto* queue = AnalyticsManager::getInstance()->EventQueue();
        if (!queue) return false;
        // An event without an "id" entry does not match, and a missing queue counts as no events.
        return std::any_of(queue->begin(), queue->end(), [&](const QueuedEvent& e) {
            const auto found = e.Data.find("id");
            return e.Action == action && found != e.Data.end() && found->second == id;
        });
    }

    int QueuedCount(const std::string& action) const {
        const auto* queue = AnalyticsManager::getInstance()->EventQueue();
        return queue ? static_cast<int>(std::count_if(queue->begin(), queue->end(),
                                                      [&](const QueuedEvent& e) { return e.Action == action; }))
                     : 0;
    }

    // A derived class's members are destroyed before the base destructor runs. Without the reset
    // in this class's own destructor, a running game's controller would write its dispose line to
    // a vector that is already gone.
    Journal controllers;
};

struct TypeCase {
    ChallengeType type;
    const char* subsection;  // nullptr: left as it was
    const char* exitId;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << TypeName(c.type); }

class GameModeTypeTest : public GameModeTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(GameModeTypeTest, BuildsTheControllerOfTheTypeTagsTheSubsectionAndReportsTheExit) {
    const TypeCase& c = GetParam();
    BootToMenu();
    // A known value makes an untouched subsection visible: Interception, with nullptr in the
    // table, must still read "earlier", while Kicking must read "kicking".
    AnalyticsManager::SiteSubSection() = "earlier";
    const bool tutorial = c.type == ChallengeType::Tutorial;
    // The goal is wrapped as a shared pointer even when empty, because the mode looks at the type
    // held in the std::any. The tutorial has no goal; its two extra elements give the menu state
    // to return to and ask for the tutorial caption.
    std::vector<std::any> args{std::shared_ptr<ChallengeGoalData>(tutorial ? nullptr : GoalOf(c.type)), c.type};
    if (tutorial) {
        args.emplace_back(MenuState::Arcade);
        args.emplace_back(true);
    }
    root->ModeManager()->ChangeMode<GameMode>(args);
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));

    const std::string name = TypeName(c.type);
    EXPECT_EQ(controllers, (Journal{"build " + name + " " + (tutorial ? "none" : name), "spawn " + name}));
    EXPECT_EQ(Current<GameMode>()->Type(), c.type);
    EXPECT_EQ(AnalyticsManager::SiteSubSection(), c.subsection ? c.subsection : "earlier");
    ASSERT_FALSE(pageClient->Calls().empty());
    // The tag carries whatever subsection is current, so for the types with nullptr it sends
    // "earlier".
    const auto& tagging = pageClient->Calls().back();
    EXPECT_EQ(tagging.state, "games");
    EXPECT_EQ(tagging.contextData.at("siteSubSection"), AnalyticsManager::SiteSubSection());
    EXPECT_EQ(tagging.contextData.at("pageDetail"), "landing");
    EXPECT_EQ(Stack("Screens")->Count(), 0) << "the menu's screens go when the game's curtain covers";
    EXPECT_EQ(root->mainCamera()->ClearFlags(), Engine::CameraClearFlags::Skybox);

    // Leaving the game disposes its controller, queues the exit event once and gives the camera
    // back its plain background. The tutorial returns to the arcade state it was given; the other
    // types were given no state and land on the main menu.
    root->ModeManager()->ChangeMode<MenuMode>({});
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu again"));
    EXPECT_EQ(controllers.back(), "dispose " + name);
    EXPECT_TRUE(Queued("v200_Game_Exited", c.exitId));
    EXPECT_EQ(QueuedCount("v200_Game_Exited"), 1);
    EXPECT_EQ(root->mainCamera()->ClearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(TopPath("Screens"), tutorial ? "UI/Screens/ArcadeScreen" : "UI/Screens/MainMenuScreen");
}

// Ids are compared letter by letter, so PrecissionPasser must keep this spelling on both sides. A
// nullptr subsection means the type leaves the current one alone, and the types without an exit id
// of their own report Drive.
INSTANTIATE_TEST_SUITE_P(
    Types, GameModeTypeTest,
    ::testing::Values(TypeCase{ChallengeType::Kicking, "kicking", "FieldGoal"},
                      TypeCase{ChallengeType::Throwing, "passing", "PerfectPasser"},
                      TypeCase{ChallengeType::Running, "rushing", "RunningHero"},
                      TypeCase{ChallengeType::Drive, "game day", "Drive"},
                      TypeCase{ChallengeType::ThrowingAccuracy, "throwing accuracy", "PrecissionPasser"},
                      TypeCase{ChallengeType::Catching, "catching challenge", "BestHands"},
                      TypeCase{ChallengeType::Interception, nullptr, "InsaneIntercepts"},
                      TypeCase{ChallengeType::Tutorial, nullptr, "Tutorial"},
                      TypeCase{ChallengeType::GhostRush, nullptr, "Drive"},
                      TypeCase{ChallengeType::FrozenTeammateFireball, nullptr, "Drive"},
                      TypeCase{ChallengeType::Snowballfight, nullptr, "Drive"},
                      TypeCase{ChallengeType::FlamingFootballMayhem, nullptr, "Drive"},
                      TypeCase{ChallengeType::QuickPassing, nullptr, "Drive"},
                      TypeCase{ChallengeType::InvisibleDefense, nullptr, "Drive"},
                      TypeCase{ChallengeType::Upright, nullptr, "Drive"},
                      TypeCase{ChallengeType::GiantKnockdown, nullptr, "Drive"},
                      TypeCase{ChallengeType::TheFieldIsGlue, nullptr, "Drive"},
                      TypeCase{ChallengeType::ConveyorBelts, nullptr, "Drive"},
                      TypeCase{ChallengeType::MovingEndZones, nullptr, "Drive"},
                      TypeCase{ChallengeType::RunningbackBodyguard, nullptr, "Drive"}),
    [](const auto& info) { return TypeName(info.param.type); });

struct ArgumentCase {
    const char* name;
    std::vector<std::any> extra;  // after [goal, Kicking]
    const char* caption;
    MenuState lastMenuState;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class GameModeArgumentTest : public GameModeTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(GameModeArgumentTest, AlwaysBeginsTheCurtainAndWritesAReturnStateBeforeTheScreenIsCovered) {
    const ArgumentCase& c = GetParam();
    BootToMenu();
    std::vector<std::any> args{GoalOf(ChallengeType::Kicking), ChallengeType::Kicking};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    root->ModeManager()->ChangeMode<GameMode>(args);

    // No frame has run since ChangeMode, so the return state and the curtain's first line must
    // both be written inside that call. The journal was emptied after the boot, which makes its
    // front element this curtain's caption.
    EXPECT_EQ(MenuMode::LastMenuState(), c.lastMenuState) << "written at once";
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), std::string("curtain in ") + c.caption);
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game")) << "a curtain that never begins would hang the load";
}

// Both optional elements are judged by their type. The int 7 in fourth place is not a bool, so the
// caption stays "LOADING..."; the string "Arcade" in third place is not a MenuState, so the return
// state is Default, not Arcade.
INSTANTIATE_TEST_SUITE_P(
    Arguments, GameModeArgumentTest,
    ::testing::Values(ArgumentCase{"TwoElements", {}, "LOADING...", MenuState::Default},
                      ArgumentCase{"ReturnStateOnly", {std::any(MenuState::Arcade)}, "LOADING...", MenuState::Arcade},
                      ArgumentCase{"CaptionFlagTrue", {std::any(MenuState::Arcade), std::any(true)}, "HOW TO PLAY",
                                   MenuState::Arcade},
                      ArgumentCase{"CaptionFlagFalse", {std::any(MenuState::Arcade), std::any(false)}, "LOADING...",
                                   MenuState::Arcade},
                      ArgumentCase{"FourthIsNotAFlag", {std::any(MenuState::WeeklyChallenges), std::any(7)},
                                   "LOADING...", MenuState::WeeklyChallenges},
                      ArgumentCase{"ThirdIsNotAState", {std::any(std::string("Arcade"))}, "LOADING...",
                                   MenuState::Default}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadArgumentsCase {
    const char* name;
    std::vector<std::any> args;
};

void PrintTo(const BadArgumentsCase& c, std::ostream* os) { *os << c.name; }

class GameModeBadArgumentsTest : public GameModeTest, public ::testing::WithParamInterface<BadArgumentsCase> {};

TEST_P(GameModeBadArgumentsTest, LoadNoGameAndGoBackToAFreshMenu) {
    BootToMenu();
    // Set by hand so that the result tells two things: the rejected arguments did not overwrite
    // the return state, and the new menu opens on it.
    MenuMode::LastMenuState() = MenuState::Arcade;
    root->ModeManager()->ChangeMode<GameMode>(GetParam().args);
    ASSERT_TRUE(RunUntilSettled<MenuMode>("a menu"));
    // GameMode is entered but does not report ready, and the menu takes over from it.
    EXPECT_EQ(modes, (Journal{"changed GameMode", "changed MenuMode", "ready MenuMode"}));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/ArcadeScreen");
    EXPECT_TRUE(controllers.empty());
    EXPECT_EQ(QueuedCount("v200_Game_Exited"), 0) << "no game ran, so none exited";
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "[GameMode]LoadAssets- Expected"));
}

// The lists fail by being too short, by holding the type as an int, or by holding a string where
// the goal pointer belongs. An empty goal pointer is not an error in itself: the tutorial starts
// with one.
INSTANTIATE_TEST_SUITE_P(
    Arguments, GameModeBadArgumentsTest,
    ::testing::Values(BadArgumentsCase{"Empty", {}},
                      BadArgumentsCase{"NoType", {std::any(std::shared_ptr<ChallengeGoalData>())}},
                      BadArgumentsCase{"TypeAsNumber", {std::any(std::shared_ptr<ChallengeGoalData>()), std::any(2)}},
                      BadArgumentsCase{"GoalOfAnotherKind", {std::any(std::string("PNKicking")), std::any(ChallengeType::Kicking)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameModeTest, AGameWithoutARegisteredControllerGoesBackToTheMenu) {
    BootToMenu();
    // Registering again replaces the controller BootToMenu set up, and null leaves the type with
    // none.
    root->ChallengeControllers().Register(ChallengeType::Running, nullptr);
    root->ModeManager()->ChangeMode<GameMode>({GoalOf(ChallengeType::Running), ChallengeType::Running});
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the menu"));
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "No controller is registered for Running"));
    EXPECT_EQ(TopPath("Screens"), "UI/Screens/MainMenuScreen");
    EXPECT_EQ(root->ModeManager()->PreviousMode(), nullptr);
}

TEST_F(GameModeTest, AReplayReportsTheOldGamesExitOnceWhenTheNewCurtainCovers) {
    BootToMenu();
    root->ModeManager()->ChangeMode<GameMode>({GoalOf(ChallengeType::Catching), ChallengeType::Catching});
    ASSERT_TRUE(RunUntilSettled<GameMode>("the first game"));
    // Used only before the replay has settled: until the new curtain covers, the old game stays
    // alive, as the check on IsDisposed shows.
    GameMode* first = Current<GameMode>();
    root->ModeManager()->ChangeMode<GameMode>({GoalOf(ChallengeType::Catching), ChallengeType::Catching});
    EXPECT_EQ(QueuedCount("v200_Game_Exited"), 0) << "not before the new curtain covers";
    EXPECT_FALSE(first->IsDisposed());
    ASSERT_TRUE(RunUntilSettled<GameMode>("the replay"));
    EXPECT_EQ(QueuedCount("v200_Game_Exited"), 1);
    // The old controller is disposed before the new one is built, so the two do not share the
    // scene.
    EXPECT_EQ(controllers, (Journal{"build Catching Catching", "spawn Catching", "dispose Catching",
                                    "build Catching Catching", "spawn Catching"}));
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), "dispose Catching"), 1);
}

TEST_F(GameModeTest, TheBallCarrierIsKeptOnlyWhileAGameModeIsCurrent) {
    BootToMenu();
    Engine::SceneObject& player = Scene().CreateObject("Player");
    auto* carrier = player.AddComponent<Player>();

    // With no game current there is nowhere to keep the carrier: the call is accepted without
    // effect, and the getter gives null.
    GameMode::SetBallCarrier(carrier);
    EXPECT_EQ(GameMode::GetBallCarrier(), nullptr) << "the menu is current";

    root->ModeManager()->ChangeMode<GameMode>({GoalOf(ChallengeType::Running), ChallengeType::Running});
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    GameMode::SetBallCarrier(carrier);
    EXPECT_EQ(GameMode::GetBallCarrier(), carrier);
    EXPECT_EQ(Current<GameMode>()->ballCarryingPlayer.Get(), carrier);
}

TEST_F(GameModeTest, TheIntoGameSoundPlaysOnceTheCurtainHasGone) {
    BootToMenu();
    // The clip is one second of silence, 22050 samples at 22050 per second, cached under the
    // sound's name so that a play really starts and can be counted.
    root->AudioManager()->CacheAudioClip(GameMode::IntoGameSound, Engine::AudioClip::Silent("into", 1, 22050, 22050), "SFX");
    const auto sfxPlays = [this] {
        uint32_t plays = 0;
        // Adds up the play numbers of the channel's sources; an empty slot adds nothing. Only the
        // change between two readings matters, since the menu may have played sounds before.
        for (const auto& source : root->AudioManager()->FindChannel("SFX")->audioSources) plays += source ? source->PlayId() : 0;
        return plays;
    };
    const uint32_t before = sfxPlays();
    root->ModeManager()->ChangeMode<GameMode>({GoalOf(ChallengeType::Running), ChallengeType::Running});
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    EXPECT_EQ(sfxPlays(), before + 1);
}

} // namespace
