/*
 * Plays the conveyor belts weekly game from the weekly screen to the post-weekly screen, then
 * takes its parts one by one: which chunks and rows show, how a layout string sets the belts, how
 * pushes add up and how a runner rides. The fixture reaches the game through its controller and
 * logic, and from there goes down through chunks, segments and belts. Apart from the full
 * play-through, each test begins at the first snap, and some then call the logic or a chunk
 * directly instead of playing on to the situation they need.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/weekly/conveyorbelts/ConveyorBelt.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsChunkController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsData.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsPlayer.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsSegmentController.h"
#include "tests/game/weekly/WeeklyGameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace WeeklyGameTesting;

namespace {

// The limit for the long waits is 14400 frames: 240 seconds at the 60 frames a second the riding
// test counts on.
constexpr int GameFrames = 60 * 240;
constexpr float Near = 1e-4f;

// World directions of a belt; up means up-field along z, not height.
const glm::vec3 Up{0.0f, 0.0f, 1.0f};
const glm::vec3 PlusX{1.0f, 0.0f, 0.0f};
const glm::vec3 Back{0.0f, 0.0f, -1.0f};
const glm::vec3 MinusX{-1.0f, 0.0f, 0.0f};

class ConveyorBeltsGameTest : public WeeklyGameFixture {
protected:
    ConveyorBeltsController* Game() const { return Controller<ConveyorBeltsController>(); }
    // Null while there is no game controller, so Ready() and InProgress() can be polled before the
    // game exists.
    ConveyorBeltsLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }
    bool Ready() const { return Logic() && Logic()->state() == GameState::Ready; }
    bool InProgress() const { return Logic() && Logic()->state() == GameState::InProgress; }

    // A returning player in the belts' week, at the first snap (the pictures seen: the tests are
    // about the belts).
    void AtTheFirstSnap() {
        BootReturningPlayerOn(ConveyorBeltsWeek, true);
        ASSERT_TRUE(PlayThisWeek());
        // Chunk() and the tests use Logic() without a check after this.
        ASSERT_NE(Logic(), nullptr) << "this week's game is conveyor belts";
        ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    }

    ConveyorBeltsChunkController& Chunk(size_t i) const { return *Logic()->Chunks().at(i).Get(); }

    std::vector<bool> ChunksShown() const {
        std::vector<bool> shown;
        for (const auto& ref : Logic()->Chunks()) shown.push_back(ref->GetSceneObject().IsActiveSelf());
        return shown;
    }

    // Counts belts by their running flag alone, hidden ones included, so 0 means that none was
    // left running out of sight.
    int RunningBelts() const {
        int running = 0;
        for (const auto& chunk : Logic()->Chunks())
            for (const auto& segment : chunk->Segments())
                for (const auto& belt : segment->Belts()) running += belt->IsRunning() ? 1 : 0;
        return running;
    }

    // The belt a chunk's segment slot puts in belt slot k, as the layout left it: its direction, or
    // none when hidden.
    static std::optional<glm::vec3> BeltAt(const ConveyorBeltsChunkController& chunk, size_t slot, size_t k) {
        // Looks at the belt's own flag only. A belt in a hidden row can still give a direction, so
        // the caller has to check the row.
        const ConveyorBelt& belt = *chunk.Segments().at(slot)->Belts().at(k).Get();
        if (!belt.GetSceneObject().IsActiveSelf()) return std::nullopt;
        return belt.Direction();
    }
};

TEST_F(ConveyorBeltsGameTest, ANewPlayerPlaysItsWeekFromTheWeeklyScreenToThePostWeeklyScreen) {
    BootNewPlayerOn(ConveyorBeltsWeek);
    ASSERT_TRUE(PlayThisWeek());
    ASSERT_NE(Game(), nullptr) << "this week's game is conveyor belts";
    EXPECT_TRUE(PicturesShowing()) << "the first weekly game shows its pictures";
    ASSERT_TRUE(ui.Tap("SkipButton"));

    ASSERT_TRUE(testScene->RunUntil([this] { return Ready(); }, 1800, "the first snap"));
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 75) << "every series starts at the 75";
    ASSERT_EQ(Logic()->Chunks().size(), 5u);
    EXPECT_EQ(RunningBelts(), 0) << "the belts rest until the snap";
    // Pushing the stick is what snaps the ball, so the resting belts have to be counted before
    // this.
    SetAxes(0.0f, 1.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 120, "the snap"));
    EXPECT_GT(RunningBelts(), 0) << "the snap starts the belts";

    const bool over = testScene->RunUntil(
        [&] {
            if (OutroOverlay()) return true;
            // Each new play waits here for its snap. The belts must be at rest again, and the
            // stick is held up-field to start the next attempt.
            if (Ready()) {
                EXPECT_EQ(RunningBelts(), 0);
                SetAxes(0.0f, 1.0f);
            }
            return false;
        },
        GameFrames, "the outro");
    ASSERT_TRUE(over);
    SetAxes(0.0f, 0.0f);
    const auto tackles = Events("Event_ConveyorBelts_Tackle");
    ASSERT_EQ(tackles.size(), 4u) << "four attempts, each ended by a tackle";
    // Where a tackle falls depends on the run, so only the form of the value is checked.
    for (const auto& tackle : tackles) EXPECT_TRUE(tackle.at("on_belt") == "True" || tackle.at("on_belt") == "False");
    EXPECT_EQ(RunningBelts(), 0) << "the last tackle stopped them";

    ASSERT_TRUE(testScene->RunUntil([this] { return PostWeekly() != nullptr; }, GameFrames, "the post-weekly screen"));
    EXPECT_EQ(PostWeekly()->Score(), Game() ? Game()->Data()->score() : PostWeekly()->Score());
    const auto gameOver = Events("Event_ConveyorBelts_GameOver");
    ASSERT_EQ(gameOver.size(), 1u);
    EXPECT_EQ(gameOver[0].at("replay"), "False");
    EXPECT_NE(Prefs().GetInt("ConveyorBelts_PlayedBefore", 0), 0);
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Resource not found"));
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Error, "Data is invalid!"));
}

// Chunk i lies at L + 10 + 40 i and shows only short of 82; its rows beyond 82 stay hidden.
TEST_F(ConveyorBeltsGameTest, TheChunksShowWhereTheirRowIsOnTheFieldEachWithALayoutOfItsOwn) {
    AtTheFirstSnap();
    // The logic's object stands on the line of scrimmage, which gives L for the start at the 75
    // without fixing a number here.
    const float firstLine = Logic()->GetTransform().Position().z;
    {
        const std::vector<bool> shown = ChunksShown();
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], firstLine + 10.0f + 40.0f * static_cast<float>(i) < 82.0f) << "chunk " << i << " at the 75";
    }
    struct Case {
        float line;
        std::vector<bool> shown;
    };
    // Lines on either side of the edges: with L at 31 chunk 1 lies at 31 + 10 + 40 = 81 and shows,
    // with L at 32 it lies at 82 and does not. In the same way -88 hides chunk 4, -8 hides chunk 2
    // and 72 hides chunk 0.
    const std::vector<Case> cases{
        {-90.0f, {true, true, true, true, true}},    {-88.0f, {true, true, true, true, false}},
        {-10.0f, {true, true, true, false, false}},  {-8.0f, {true, true, false, false, false}},
        {31.0f, {true, true, false, false, false}},  {32.0f, {true, false, false, false, false}},
        {71.5f, {true, false, false, false, false}}, {72.0f, {false, false, false, false, false}},
        {90.0f, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line of scrimmage at " + std::to_string(c.line));
        Logic()->SetupConveyorBelts(c.line);
        EXPECT_EQ(ChunksShown(), c.shown);
        // A set drops repeats, so it is as large as the number of shown chunks only if no two
        // share a layout.
        std::set<std::string> layouts;
        int shownCount = 0;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            if (!c.shown[i]) continue;
            ++shownCount;
            layouts.insert(Chunk(i).ChunkData());
            EXPECT_FLOAT_EQ(Chunk(i).GetTransform().Position().z, c.line + 10.0f + 40.0f * static_cast<float>(i));
            // Rows 10 apart from 5 into the chunk; those beyond 82 hidden whatever their layout.
            for (size_t slot = 0; slot < 4; ++slot) {
                const ConveyorBeltsSegmentController& row = *Chunk(i).Segments().at(slot).Get();
                // The edge counts differently for rows: one at exactly 82 still shows, while a
                // chunk at exactly 82 does not. At L = -10 chunk 2 shows at 80 while its rows,
                // from 85 on, are all hidden.
                EXPECT_EQ(row.GetSceneObject().IsActiveSelf(), row.GetTransform().Position().z <= 82.0f)
                    << "chunk " << i << " row " << slot;
            }
        }
        EXPECT_EQ(static_cast<int>(layouts.size()), shownCount) << "no layout twice in a play";
    }
    // The cases show 18 chunks in all, more than the twelve layouts, so the missing warning means
    // that used layouts become free again between set-ups.
    EXPECT_FALSE(testScene->Log().Contains(Engine::LogLevel::Warning, "one repeats"));

    // More draws than layouts: each of the twelve once, then one again, said so, where a search for
    // an unused one would never end.
    Logic()->SetupConveyorBelts(90.0f);
    // With the line at 90 the first chunk would lie at 100, so that set-up shows no chunk and
    // leaves all twelve layouts to be drawn here.
    std::set<std::string_view> drawn;
    for (size_t i = 0; i < ConveyorBeltsLogic::ConveyorBeltLayouts.size(); ++i) drawn.insert(Logic()->GetRandomChunkData());
    EXPECT_EQ(drawn.size(), ConveyorBeltsLogic::ConveyorBeltLayouts.size());
    EXPECT_EQ(Logic()->GetRandomChunkData().size(), 32u);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Warning, "one repeats"));
}

// The layout's groups fill slot 3 first; each digit sets its belt in world terms.
TEST_F(ConveyorBeltsGameTest, ALayoutSetsEachRowsBeltsAndAShortOneHidesTheRowsItCannotFill) {
    AtTheFirstSnap();
    ConveyorBeltsChunkController& chunk = Chunk(0);
    using Row = std::vector<std::optional<glm::vec3>>;
    const std::optional<glm::vec3> none;
    const Row layoutTwoRow{none, none, PlusX, Up, Up, MinusX, none, none};
    struct Case {
        const char* name;
        std::string_view layout;
        std::vector<Row> rows;  // slot 3 first
        // One error for each row without a group: 16 characters fill slots 3 and 2, so slots 1 and
        // 0 log one each.
        int invalidLogs;
    };
    // In the layouts written out here 1 is up, 2 is +x and 3 is back; 0 and characters that are
    // not digits hide the belt, and 5 and 9 run up like 1. So "3x3?0000" gives back belts in belt
    // slots 0 and 2 and hides the other six.
    const std::vector<Case> cases{
        {"layout 2: every row alike", ConveyorBeltsLogic::ConveyorBeltLayouts[2], {layoutTwoRow, layoutTwoRow, layoutTwoRow, layoutTwoRow}, 0},
        {"layout 7: rows of -x and +x",
         ConveyorBeltsLogic::ConveyorBeltLayouts[7],
         {Row(8, MinusX), Row(8, PlusX), Row(8, MinusX), Row(8, PlusX)},
         0},
        {"layout 0's first group: -x, up, up, +x in slot 7",
         ConveyorBeltsLogic::ConveyorBeltLayouts[0],
         {Row{MinusX, none, none, Up, Up, none, none, PlusX},
          Row{none, MinusX, none, Up, Up, none, PlusX, none},
          Row{none, none, MinusX, none, none, PlusX, none, none},
          Row{none, none, none, MinusX, PlusX, none, none, none}},
         0},
        {"back belts, non-digits and 5 to 9", "3x3?0000" "59000000" "11111111" "00000003",
         {Row{Back, none, Back, none, none, none, none, none},
          Row{Up, Up, none, none, none, none, none, none},
          Row(8, Up),
          Row{none, none, none, none, none, none, none, Back}},
         0},
        {"half a layout: the last two rows hidden", "1111111122222222", {Row(8, Up), Row(8, PlusX), Row(8, none), Row(8, none)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // At -60 the rows lie from -55 to -25, well short of 82, so a hidden row can come only
        // from the layout.
        chunk.GetTransform().SetPosition({0.0f, 0.0f, -60.0f});
        // The rows of an earlier layout all shown, so a row left unset would keep them.
        chunk.Initialize(ConveyorBeltsLogic::ConveyorBeltLayouts[7]);
        // The log runs on through the cases, so only the difference belongs to this one.
        const int logsBefore = testScene->Log().Count("Data is invalid!");
        chunk.Initialize(c.layout);
        EXPECT_EQ(testScene->Log().Count("Data is invalid!") - logsBefore, c.invalidLogs);
        for (size_t r = 0; r < 4; ++r) {
            const size_t slot = 3 - r;
            const ConveyorBeltsSegmentController& row = *chunk.Segments().at(slot).Get();
            const bool rowShown = row.GetSceneObject().IsActiveSelf();
            for (size_t k = 0; k < 8; ++k) {
                const std::optional<glm::vec3> expected = c.rows[r][k];
                // A hidden row counts as eight hidden belts, whatever its belts' own flags say.
                const std::optional<glm::vec3> actual = rowShown ? BeltAt(chunk, slot, k) : std::nullopt;
                ASSERT_EQ(actual.has_value(), expected.has_value()) << "slot " << slot << " belt " << k;
                if (expected) {
                    EXPECT_LT(glm::length(*actual - *expected), Near) << "slot " << slot << " belt " << k;
                }
            }
        }
    }
}

// One belt moves a player at its speed; crossing belts push diagonally, opposite ones cancel.
TEST_F(ConveyorBeltsGameTest, PushesAddUpPerAxisUpToTheBeltSpeed) {
    AtTheFirstSnap();
    ConveyorBeltsPlayer* pushed = Logic()->GetRunningback()->GetComponent<ConveyorBeltsPlayer>();
    ASSERT_NE(pushed, nullptr);
    struct Case {
        std::vector<glm::vec3> belts;
        glm::vec3 step;  // at speed 5 over a tenth of a second
    };
    // Each axis is capped by itself: two up belts give 5 and not 10, so z moves 5 * 0.1 = 0.5, and
    // the -x belt adds its own -0.5. A diagonal push is therefore longer than a single one.
    const std::vector<Case> cases{
        {{Up}, {0.0f, 0.0f, 0.5f}},
        {{Up, PlusX}, {0.5f, 0.0f, 0.5f}},
        {{Up, Back}, {0.0f, 0.0f, 0.0f}},
        {{Up, Up, MinusX}, {-0.5f, 0.0f, 0.5f}},
        {{}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Pushes gather in this field, so each case has to start from zero.
        pushed->MovementOffset = glm::vec3(0.0f);
        for (const glm::vec3& belt : c.belts) pushed->AddPush(belt, 5.0f);
        EXPECT_LT(glm::length(pushed->Step(0.1f) - c.step), Near) << c.belts.size() << " belts";
    }
    pushed->MovementOffset = glm::vec3(0.0f);
}

// A runner standing on an up-field belt rides it at its speed; the tackle stops the belts, says he
// stood on one, and he rides no more though he still stands on it.
TEST_F(ConveyorBeltsGameTest, ABeltCarriesAStandingRunnerUntilTheTackleStopsIt) {
    AtTheFirstSnap();
    ClearTheLane(*Logic()->formationHandler);
    // A slight push to the side is enough to snap without sending the runner up-field.
    SetAxes(0.3f, 0.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return InProgress(); }, 120, "the snap"));
    // With the stick released, the movement up-field measured below comes from the belts.
    SetAxes(0.0f, 0.0f);
    // The nearest rows up-field: every belt of both running up.
    ConveyorBeltsChunkController& chunk = Chunk(0);
    // The first 16 characters hide the belts of slots 3 and 2, the last 16 run those of slots 1
    // and 0 up-field.
    chunk.Initialize("00000000000000001111111111111111");
    Runningback* runner = Logic()->GetRunningback();
    const float rowZ = chunk.Segments().at(0)->GetTransform().Position().z;
    runner->GetTransform().SetPosition({0.0f, 0.0f, rowZ - 3.0f});
    // A few frames let the contact with the belt register before the ride is measured.
    testScene->Step(5);
    ConveyorBeltsPlayer* pushed = runner->GetComponent<ConveyorBeltsPlayer>();
    ASSERT_TRUE(pushed->OnConveyorBelt);
    const float from = runner->GetTransform().Position().z;
    testScene->Step(60);
    const float ridden = runner->GetTransform().Position().z - from;
    EXPECT_GT(ridden, 3.5f) << "about the belt speed of 5 a second, less the frames without a physics step";
    EXPECT_LT(ridden, 5.5f);
    EXPECT_NEAR(runner->GetTransform().Position().x, 0.0f, 0.5f);

    ASSERT_TRUE(InProgress());
    // No defender is needed, as the animation state alone sets off the tackle. No frame is stepped
    // before the checks, so the belts must stop and the event go out within this call.
    runner->SetAnimationState(Character::AnimState::Tackle);
    EXPECT_EQ(RunningBelts(), 0) << "the tackle stops the belts";
    const auto tackle = Events("Event_ConveyorBelts_Tackle");
    ASSERT_EQ(tackle.size(), 1u);
    EXPECT_EQ(tackle[0].at("on_belt"), "True");
    const float stopped = runner->GetTransform().Position().z;
    // Belts still pushing at 5 a second would carry him about 2.5 in these 30 frames, far beyond
    // the 0.05 allowed.
    testScene->Step(30);
    EXPECT_TRUE(pushed->OnConveyorBelt) << "still standing on it";
    EXPECT_NEAR(runner->GetTransform().Position().z, stopped, 0.05f);
    RestoreTheDefence(*Logic()->formationHandler);
}

TEST_F(ConveyorBeltsGameTest, AfterATouchdownTheNextPlayStartsAtTheSeventyFiveWithAllTheChunksThatFit) {
    AtTheFirstSnap();
    const std::vector<bool> atTheStart = ChunksShown();
    EXPECT_EQ(atTheStart, (std::vector<bool>{true, true, true, false, false})) << "the 75 leaves room for three";
    // Shared and captured by value, so the handler left on the play does not refer to a local of
    // this test.
    auto recorded = std::make_shared<bool>(false);
    Logic()->currentPlay()->OnPlayResultsRecorded += [recorded](Zorvex::Project::Play&) { *recorded = true; };
    ClearTheLane(*Logic()->formationHandler);
    // Straight up the middle, belts or not, then along whatever pushes him up to the goal.
    const bool scored = testScene->RunUntil(
        [&] {
            SetAxes(0.0f, 1.0f);
            return *recorded;
        },
        GameFrames, "the touchdown");
    // The stick and the defence are put back before the assertion, so this happens even when no
    // touchdown came.
    SetAxes(0.0f, 0.0f);
    RestoreTheDefence(*Logic()->formationHandler);
    ASSERT_TRUE(scored);
    ASSERT_EQ(Game()->Data()->touchdowns(), 1);
    EXPECT_EQ(Game()->Data()->score(), 75 * 3 + 150);
    EXPECT_EQ(RunningBelts(), 0) << "scoring stops the belts";
    const auto first = Logic()->currentPlay();
    // Asks for a different play object as well as Ready(), so the wait ends at the next snap and
    // not on the play just scored.
    ASSERT_TRUE(testScene->RunUntil([&] { return Logic()->currentPlay() != first && Ready(); }, 1200, "the next play"));
    EXPECT_EQ(Logic()->currentPlay()->startLocation(), 75);
    EXPECT_EQ(ChunksShown(), atTheStart);
}

} // namespace
