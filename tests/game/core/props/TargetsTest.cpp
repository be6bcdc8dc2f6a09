/*
 * Tests the bullseye targets together with the factory that spawns, scores, clears and reuses
 * them. The fixture builds a small seeded scene with a field, the target template and a factory; a
 * test then calls Initialize and gets targets either from the loop that GenerateTargets starts or
 * one by one from CreateRandomTarget. Time passes only through scene.Step, at 60 steps to the
 * second. A hit target stays in Targets until its short removal delay is over, then moves to
 * Spares, where the next spawn takes it from.
 */
#include "game/core/props/BullseyeTarget.h"
#include "game/core/props/TargetFactory.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/PlayersTemplates.h"
#include "game/core/props/templates/PropsTemplates.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Zorvex::Project {
namespace {

using Size = BullseyeTarget::TargetSize;

class TargetsTest : public ::testing::Test {
public:
    // The seed feeds the scene's random draws, so a test gets the same targets on each run. The
    // templates have to be registered in the scene's store before LoadTemplate asks for one.
    explicit TargetsTest(uint64_t seed = 1) : scene(seed) {
        PlayersTemplates::Register(scene->Service<Engine::ResourceStore>());
        PropsTemplates::Register(scene->Service<Engine::ResourceStore>());
        targetTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::Props::BullseyeTarget);
        // The full field from (-35.6, 0, 90) at the top left to (35.6, 0, -90) at the bottom right.
        Engine::SceneObject& fieldObject = scene->CreateObject("Field");
        Engine::SceneObject& topLeft = scene->CreateObject("TopLeft", &fieldObject.GetTransform());
        topLeft.GetTransform().SetPosition(glm::vec3(-35.6f, 0, 90));
        Engine::SceneObject& bottomRight = scene->CreateObject("BottomRight", &fieldObject.GetTransform());
        bottomRight.GetTransform().SetPosition(glm::vec3(35.6f, 0, -90));
        field = fieldObject.AddComponent<Field>();
        Field::Parts parts;
        parts.fullFieldTopLeft = &topLeft;
        parts.fullFieldBottomRight = &bottomRight;
        field->SetParts(std::move(parts));
        factory = scene->CreateObject("Logic").AddComponent<TargetFactory>();
    }

    // Makes a target straight from the template without asking the factory for one, so that the
    // test picks size and standing itself instead of taking random ones. Initialize comes last,
    // once the target is in place.
    BullseyeTarget* Spawn(Size size, bool stationary, glm::vec3 at) {
        Engine::SceneObject* object = scene->Instantiate(targetTemplate, &factory->GetTransform());
        object->GetTransform().SetPosition(at);
        auto* target = object->GetComponent<BullseyeTarget>();
        target->Initialize(size, stationary);
        return target;
    }

    // Declared first and therefore destroyed last, after targetTemplate. The two raw pointers
    // below point at components on this scene's objects and own nothing.
    TestSupport::TestScene scene;
    Engine::TemplatePtr targetTemplate;
    Field* field = nullptr;
    TargetFactory* factory = nullptr;
};

TEST(BullseyeColours, HexTextsGiveColours) {
    struct Case {
        const char* text;
        Engine::Color color;
    };
    // The digits are red, green, blue and an optional alpha, in either case, after an optional "#"
    // or "0x". In "00FF0C8D" the pair 0C is 12 and 8D is 141, which gives 12/255 blue and 141/255
    // alpha; "0xFF0000" has no alpha pair and comes out opaque.
    const Case cases[] = {
        {"00FF0C8D", {0, 1, 12 / 255.0f, 141 / 255.0f}},
        {"#E0DD60FF", {224 / 255.0f, 221 / 255.0f, 96 / 255.0f, 1}},
        {"0xFF0000", {1, 0, 0, 1}},
        {"ff00008d", {1, 0, 0, 141 / 255.0f}},
    };
    for (const Case& c : cases) {
        const Engine::Color got = BullseyeTarget::HexToRGB(c.text);
        EXPECT_NEAR(got.r, c.color.r, 1e-6f) << c.text;
        EXPECT_NEAR(got.g, c.color.g, 1e-6f) << c.text;
        EXPECT_NEAR(got.b, c.color.b, 1e-6f) << c.text;
        EXPECT_NEAR(got.a, c.color.a, 1e-6f) << c.text;
    }
}

TEST_F(TargetsTest, SmallerAndMovingTargetsScoreMore) {
    struct Case {
        Size size;
        bool stationary;
        int points;
        float speed;
    };
    // Moving doubles the points of a size: 100 becomes 200 for Small and 50 becomes 100 for
    // Medium. The base speed follows the size alone, so both Small rows expect 9 and both Medium
    // rows 6.
    const Case cases[] = {{Size::Small, false, 200, 9}, {Size::Small, true, 100, 9}, {Size::Medium, true, 50, 6},
                          {Size::Medium, false, 100, 6}, {Size::Large, true, 25, 3}};
    float largeRadius = 0;
    for (const Case& c : cases) {
        BullseyeTarget* target = Spawn(c.size, c.stationary, glm::vec3(0, 0.25f, 60));
        EXPECT_EQ(target->_maxScore(), c.points) << static_cast<int>(c.size) << c.stationary;
        EXPECT_FLOAT_EQ(target->Figure()->baseSpeed(), c.speed);
        if (c.size == Size::Large) largeRadius = target->_maxDistance();
    }
    EXPECT_GT(largeRadius, 1.0f);
}

TEST_F(TargetsTest, TheRingTurnsYellowThenRedAndTheTargetExpiresOnce) {
    factory->Initialize(5, 1, field, targetTemplate, "ABC");
    int expired = 0;
    factory->OnTargetExpired += [&] { ++expired; };
    factory->GenerateTargets(34);
    ASSERT_EQ(factory->Targets().size(), 1u);  // the first comes at once
    auto* target = factory->Targets()[0]->GetComponent<BullseyeTarget>();
    const Engine::Color green = BullseyeTarget::HexToRGB("00FF0C8D");
    EXPECT_EQ(target->CurrentColor(), green);
    scene.Step(60 * 2 + 30);  // 2.5 s
    EXPECT_EQ(target->CurrentColor(), green);
    scene.Step(30);  // 3 s
    EXPECT_EQ(target->CurrentColor(), BullseyeTarget::HexToRGB("E0DD60FF"));
    scene.Step(60 * 3);  // 6 s
    EXPECT_EQ(target->CurrentColor(), BullseyeTarget::HexToRGB("FF00008D"));
    // This makes 550 steps in all, about 9.2 s. Targets spawned later by the loop are younger and
    // have not run out yet, so the count is exactly 1.
    scene.Step(60 * 3 + 10);  // past 9 s: gone a second after its lifetime ran out
    EXPECT_EQ(expired, 1);
    // The spawn loop is still running, so the list may hold younger targets; only the first one
    // must be missing from it.
    for (const auto& ref : factory->Targets()) EXPECT_NE(ref.Get(), &target->GetSceneObject());
}

TEST_F(TargetsTest, TheSpawnLoopKeepsToTheMaximumAndRunsOncePerFactory) {
    factory->Initialize(2, 1, field, targetTemplate, "ABC");
    factory->GenerateTargets(34);
    factory->GenerateTargets(34);  // no second loop
    // The first target of a loop comes at once, without a step, so a second loop would already
    // show here as a second target.
    EXPECT_EQ(factory->Targets().size(), 1u);
    scene.Step(150);  // 2.5 s
    EXPECT_EQ(factory->Targets().size(), 2u);
    // About 5 s have passed by now, too early for the first target to expire, so the count stays
    // at 2 because of the maximum and not because one left as another came.
    scene.Step(151);
    EXPECT_EQ(factory->Targets().size(), 2u);
    for (const auto& ref : factory->Targets()) {
        const glm::vec3 p = ref->GetTransform().Position();
        // GenerateTargets was given 34 as the start line, and 34 + 10 = 44. The other three bounds
        // are the edges of the field that the fixture laid out.
        EXPECT_GE(p.z, 44.0f);  // the box starts 10 past the start line
        EXPECT_LE(p.z, 90.0f);
        EXPECT_GE(p.x, -35.6f);
        EXPECT_LE(p.x, 35.6f);
    }
    factory->Cleanup();
    scene.Step();
    EXPECT_TRUE(factory->Targets().empty());
    EXPECT_FALSE(factory->IsSpawning());
}

TEST_F(TargetsTest, ALandingInTwoRingsRemovesBothAndScoresTheLater) {
    factory->Initialize(5, 3, field, targetTemplate, "ABC");
    int expired = 0;
    factory->OnTargetExpired += [&] { ++expired; };
    Engine::SceneObject* first = factory->CreateRandomTarget();
    Engine::SceneObject* second = factory->CreateRandomTarget();
    Engine::SceneObject* apart = factory->CreateRandomTarget();
    // The first two centres are 0.1 apart, so a landing at x = 0.05 lies in both rings. The third
    // target is about 36 away from that point and must come through untouched.
    first->GetTransform().SetPosition(glm::vec3(0, 0.25f, 60));
    second->GetTransform().SetPosition(glm::vec3(0.1f, 0.25f, 60));
    apart->GetTransform().SetPosition(glm::vec3(30, 0.25f, 80));
    const int later = second->GetComponent<BullseyeTarget>()->_maxScore();

    EXPECT_EQ(factory->CalculateScore(glm::vec3(-30, 0, 0)), 0);
    // Both rings are hit by the one landing, but the points are not added up: the target created
    // later decides the score.
    EXPECT_EQ(factory->CalculateScore(glm::vec3(0.05f, 0, 60)), later);
    EXPECT_EQ(factory->Targets().size(), 3u);  // hit targets stay listed until they go
    EXPECT_EQ(factory->CalculateScore(glm::vec3(0.05f, 0, 60)), 0) << "a hit target scores once";
    // 12 steps are 0.2 s, enough for the delayed removal of a hit target. Removal after a hit does
    // not raise OnTargetExpired, which is why the count is still 0 at the end.
    scene.Step(12);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_TRUE(apart->IsActiveSelf());
    EXPECT_EQ(factory->Targets().size(), 1u);
    EXPECT_EQ(factory->Spares().size(), 2u);
    EXPECT_EQ(expired, 0);
}

TEST_F(TargetsTest, AGoneTargetIsSpawnedAgainFullSizedAndFresh) {
    factory->Initialize(5, 1, field, targetTemplate, "ABC");
    int expired = 0;
    factory->OnTargetExpired += [&] { ++expired; };
    Engine::SceneObject* object = factory->CreateRandomTarget();
    auto* target = object->GetComponent<BullseyeTarget>();
    target->Initialize(Size::Small, true);
    // The ring's scale after being sized to Small, kept for comparison with the reused object
    // below. If a size were applied on top of the previous one, sizing to Small again would give a
    // smaller ring than this.
    const glm::vec3 smallRing = target->Ring()->GetTransform().LocalScale();
    // Hit, and cleared while its removal still waits.
    ASSERT_GT(factory->CalculateScore(object->GetTransform().Position()), 0);
    factory->ClearTargets();
    ASSERT_EQ(factory->Spares().size(), 1u);

    // The next spawn is the same object, not a new one, without the last size or removal.
    Engine::SceneObject* again = factory->CreateRandomTarget();
    EXPECT_EQ(again, object);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_TRUE(factory->Spares().empty());
    target->Initialize(Size::Small, true);
    EXPECT_EQ(target->Ring()->GetTransform().LocalScale(), smallRing) << "the size does not shrink it twice";
    EXPECT_FALSE(target->IsHit());
    EXPECT_FLOAT_EQ(target->RemainingLifetime(), BullseyeTarget::TARGET_LIFETIME);
    // Long enough for the removal that was waiting from the first hit to strike. If it had
    // survived the clearing, it would take the reused target off here.
    scene.Step(12);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_EQ(factory->Targets().size(), 1u);
    // 612 steps since the respawn, about 10.2 s, are past the 9 s at which an unhit target goes.
    // It must expire once, from its own lifetime.
    scene.Step(60 * 10);
    EXPECT_EQ(expired, 1) << "its old removal does not take it off early, its own lifetime does";
    EXPECT_FALSE(again->IsActiveSelf());
}

TEST_F(TargetsTest, FactoryTargetsAreScoredAndRemovedAsHitsEvenInTheirLastSecond) {
    factory->Initialize(1, 1, field, targetTemplate, "ABC");
    int expired = 0;
    factory->OnTargetExpired += [&] { ++expired; };
    factory->GenerateTargets(34);
    ASSERT_EQ(factory->Targets().size(), 1u);
    Engine::SceneObject* object = factory->Targets()[0].Get();
    auto* target = object->GetComponent<BullseyeTarget>();
    // 500 steps are about 8.3 s, which falls between the end of the lifetime and the removal at 9
    // s. In that window the target is still there and can be hit.
    scene.Step(60 * 8 + 20);  // lifetime over, removal pending
    ASSERT_TRUE(Engine::Ref<Engine::SceneObject>(object));
    const int points = target->_maxScore();
    EXPECT_EQ(factory->CalculateScore(object->GetTransform().Position()), points);
    // That makes 515 steps, about 8.6 s, still short of 9 s. The target can therefore only be gone
    // because of the hit, and the expiry must not be raised as well.
    scene.Step(15);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_TRUE(factory->Targets().empty());
    EXPECT_EQ(expired, 0);
}

TEST_F(TargetsTest, DifficultySetsSizesAndStanding) {
    struct Case {
        int difficulty;
        bool allSmall;
        bool allStanding;
    };
    // Difficulties 1 and 2 mix sizes and standing, 20 makes each target stand but still mixes the
    // sizes, and 25 gives only small standing ones.
    const Case cases[] = {{1, false, false}, {2, false, false}, {20, false, true}, {25, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        factory->Initialize(100, c.difficulty, field, targetTemplate, "ABC");
        // GenerateTargets is called for the box it gives the factory, from which the points are
        // drawn. Cleanup then stops the loop, so the targets sampled below are made by the test
        // alone.
        factory->GenerateTargets(34);
        factory->Cleanup();
        std::set<int> sizes;
        int standing = 0;
        const int count = 60;
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* object = factory->CreateRandomTarget();
            ASSERT_NE(object, nullptr);
            auto* target = object->GetComponent<BullseyeTarget>();
            sizes.insert(static_cast<int>(target->Size()));
            standing += target->IsStationary();
        }
        if (c.allSmall) {
            EXPECT_EQ(sizes, std::set<int>{static_cast<int>(Size::Small)});
        } else {
            EXPECT_EQ(sizes.size(), 3u);
        }
        if (c.allStanding) {
            EXPECT_EQ(standing, count);
        } else {
            // The split is random, so only a wide band is asked for: of 60 targets, more than 15
            // and fewer than 45 must stand.
            EXPECT_GT(standing, count / 4);
            EXPECT_LT(standing, count * 3 / 4);
        }
        factory->ClearTargets();
        scene.Step();
    }
}

TEST_F(TargetsTest, ACrowdedBoxStillSpawnsAfterABoundedNumberOfDraws) {
    // Never given a box: every draw is the same point, so every point collides after the first.
    factory->Initialize(5, 1, field, targetTemplate, "ABC");
    EXPECT_NE(factory->CreateRandomTarget(), nullptr);
    // A factory that kept drawing until it found a free point would never return from this call.
    // It has to give up after some draws and accept a point that collides.
    EXPECT_NE(factory->CreateRandomTarget(), nullptr);
    EXPECT_EQ(factory->Targets().size(), 2u);
}

TEST(TargetFactoryReplay, ASeededRunSpawnsTheSameTargets) {
    auto spawnPoints = [] {
        // Deriving from the fixture reuses its setup with a seed of its own. TestBody is pure
        // virtual in GoogleTest and needs a body before an object can be made. GoogleTest does not
        // run this object, which works because the fixture does its setup in the constructor. Each
        // call gets a fresh scene.
        struct Run : TargetsTest {
            Run() : TargetsTest(77) {}
            void TestBody() override {}
        } run;
        run.factory->Initialize(5, 1, run.field, run.targetTemplate, "ABC");
        run.factory->GenerateTargets(34);
        run.scene.Step(60 * 8);
        std::vector<glm::vec3> points;
        for (const auto& ref : run.factory->Targets()) points.push_back(ref->GetTransform().Position());
        return points;
    };
    const auto first = spawnPoints();
    // Without a minimum, two empty lists would compare equal and prove nothing. The 8 s run ends
    // before the first target is removed at 9 s.
    EXPECT_GE(first.size(), 3u);
    EXPECT_EQ(first, spawnPoints());
}

TEST_F(TargetsTest, ClearingWhileAHitIsBeingRemovedIsSafe) {
    factory->Initialize(5, 1, field, targetTemplate, "ABC");
    int expired = 0;
    factory->OnTargetExpired += [&] { ++expired; };
    Engine::SceneObject* hit = factory->CreateRandomTarget();
    EXPECT_GT(factory->CalculateScore(hit->GetTransform().Position()), 0);
    factory->ClearTargets();  // the factory's removal of the hit target is still waiting
    // 30 steps outlast the removal delay of a hit, so the waiting removal comes due after its
    // target has already been cleared. It must neither disturb the list nor count as an expiry.
    scene.Step(30);
    EXPECT_TRUE(factory->Targets().empty());
    EXPECT_EQ(expired, 0);
}

TEST_F(TargetsTest, ClearingANeverInitialisedFactoryLeavesAnEmptyList) {
    factory->ClearTargets();
    EXPECT_TRUE(factory->Targets().empty());
}

} // namespace
} // namespace Zorvex::Project
