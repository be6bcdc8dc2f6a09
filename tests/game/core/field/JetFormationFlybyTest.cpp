/*
 * Checks the timing of the jet fly-over: when its sound starts, when the formation moves, and how
 * a flight ends or is restarted. The tests start flights on the set piece that SetField creates,
 * or through the field's intro, then advance the scene by counted steps of a sixtieth of a second.
 * Between steps they compare the formation with the place and scale it started from and listen for
 * the jet on the "SFX" channel.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/core/field/Field.h"
#include "game/core/field/flyover/JetFormationFlyby.h"
#include "tests/game/core/field/FieldFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace FieldTesting;

namespace {

class JetFormationFlybyTest : public FieldFixture {
protected:
    // SetField is what brings the fly-over into being, so it must come before jetFlyby is asked
    // for. The start position is recorded before any flight has moved the formation.
    void SetUp() override {
        BootToMenu();
        SpawnField();
        field->SetTeams(Club(0), Club(1));
        field->SetField();
        Scene().Step();
        flyby = field->jetFlyby();
        ASSERT_NE(flyby, nullptr);
        start = flyby->Formation()->GetTransform().LocalPosition();
        jet = Engine::Resources::Load<Engine::AudioClip>(JetFormationFlyby::DEFAULT_SOUND);
        ASSERT_TRUE(jet);
    }

    // Looks for the jet's own clip among the playing sources, so other effects on the channel do
    // not count.
    bool JetHeard() const {
        const auto* pool = root->AudioManager()->FindChannel("SFX");
        for (const auto& source : pool->audioSources)
            if (source->IsPlaying() && source->Clip() == jet) return true;
        return false;
    }

    JetFormationFlyby* flyby = nullptr;
    glm::vec3 start{0.0f};
    std::shared_ptr<Engine::AudioClip> jet;
};

// The sound leads the movement by 0.8 s. A delay of 0.5 s is shorter than that, so it starts at
// once. With 2 s it is due after 1.2 s, or 72 steps: silent at step 66, heard by step 84, while
// the formation waits until step 120.
TEST_F(JetFormationFlybyTest, TheJetIsHeardJustBeforeTheFormationMovesAndAtOnceForShortDelays) {
    ASSERT_TRUE(flyby->StartFlyby(0.5f));
    EXPECT_TRUE(JetHeard());
    // 200 steps, over 3 s, let the first sound run out; otherwise it would be mistaken for the
    // second flight's.
    testScene->Step(200);
    ASSERT_FALSE(JetHeard());

    ASSERT_TRUE(flyby->StartFlyby(2.0f));
    EXPECT_FALSE(JetHeard());
    testScene->Step(66);
    EXPECT_FALSE(JetHeard()) << "heard 0.8 s before the formation moves, not earlier";
    testScene->Step(18);
    EXPECT_TRUE(JetHeard());
    EXPECT_EQ(flyby->Formation()->GetTransform().LocalPosition(), start);
}

TEST_F(JetFormationFlybyTest, TheFlightEndsOnceAtTheTargetAndTheSetPieceHidesAfterwards) {
    int completed = 0;
    flyby->OnFlybyComplete += [&completed] { ++completed; };
    field->StartIntro();
    EXPECT_TRUE(flyby->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(flyby->Formation()->IsActiveSelf());
    EXPECT_FLOAT_EQ(flyby->Formation()->GetTransform().LocalScale().x, JetFormationFlyby::START_SCALE);
    // Gives up after 900 steps, or 15 s, so a flight that never completes fails the test instead
    // of hanging it.
    testScene->RunUntil([&] { return completed > 0; }, 60 * 15, "the end of the fly-over");
    EXPECT_FALSE(flyby->IsFlying());
    EXPECT_FLOAT_EQ(flyby->Formation()->GetTransform().LocalScale().x, 1.0f);
    // Waits a little over 3 s, long enough for the set piece to hide itself and for a second
    // completion to show up.
    testScene->Step(60 * 3 + 5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(flyby->GetSceneObject().IsActiveSelf());
}

TEST_F(JetFormationFlybyTest, ASecondFlightStartsAgainFromTheStartSmallAndLevel) {
    flyby->StartFlyby(0.0f);
    testScene->Step(120);
    // Makes sure that the first flight has really left the start, or the reset below would prove
    // nothing.
    ASSERT_NE(flyby->Formation()->GetTransform().LocalPosition(), start);
    flyby->StartFlyby(1.0f);
    const Engine::Transform& formation = flyby->Formation()->GetTransform();
    EXPECT_EQ(formation.LocalPosition(), start);
    EXPECT_FLOAT_EQ(formation.LocalScale().y, JetFormationFlyby::START_SCALE);
    // Half a second is still inside the new flight's delay of 1 s, so any movement here could only
    // come from the first flight.
    testScene->Step(30);
    EXPECT_EQ(formation.LocalPosition(), start) << "a running flight's tweens do not carry on over the new one";
}

TEST_F(JetFormationFlybyTest, WithoutATargetNothingMovesOrSounds) {
    Engine::SceneObject& object = Scene().CreateObject("LoneFlyby");
    Engine::SceneObject& formation = Scene().CreateObject("Formation", &object.GetTransform());
    JetFormationFlyby::Settings settings;
    settings.formation = &formation;
    auto* lone = object.AddComponent<JetFormationFlyby>();
    lone->Configure(settings);
    // Switched off before the call, so that a refused flight can be seen to leave the object
    // inactive: StartFlyby has to give up before it shows or plays anything.
    object.SetActive(false);
    EXPECT_FALSE(lone->StartFlyby(0.0f));
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(JetHeard());
}

} // namespace
