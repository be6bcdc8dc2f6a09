/*
 * Registers the powers' templates with a test scene and hands out players and ground to run on.
 * Registration happens in the constructor, before a derived fixture's SetUp or a test body runs,
 * so code that loads one of these templates by path during its setup can find it. A test makes its
 * players, bakes the field if somebody has to run, then steps the scene.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "game/powers/templates/PowersTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace PowerTesting {

using Zorvex::Project::Player;

// A headless scene with the powers' templates and field players built as the game builds them.
class PowerFixture : public ::testing::Test {
protected:
    PowerFixture() {
        using Zorvex::Project::PowersTemplates;
        test.RegisterTemplate(std::string(PowersTemplates::SpecialPowerButtonPath), &PowersTemplates::BuildSpecialPowerButton);
        test.RegisterTemplate(std::string(PowersTemplates::FieldBarrierSystemPath), &PowersTemplates::BuildFieldBarrierSystem);
        test.RegisterTemplate(std::string(PowersTemplates::SpeedTrailPath), &PowersTemplates::BuildSpeedTrail);
        test.RegisterTemplate(std::string(PowersTemplates::StealthFXPath), &PowersTemplates::BuildStealthFX);
        test.RegisterTemplate(std::string(PowersTemplates::FlightTrailPath), &PowersTemplates::BuildFlightTrail);
        test.RegisterTemplate(std::string(PowersTemplates::BarrierBeamPath), &PowersTemplates::BuildBarrierBeam);
        test.RegisterTemplate(std::string(PowersTemplates::BarrierSparksPath), &PowersTemplates::BuildBarrierSparks);
    }

    Player& MakePlayer(const std::string& name, const glm::vec3& position = {0.0f, 0.0f, 0.0f}) {
        Player& player = Zorvex::Project::Templates::BuildPlayerFigure<Player>(test.GetScene(), name);
        player.GetTransform().SetPosition(position);
        return player;
    }

    // A navigation field for players that run: a slab with its top at y = 0.
    void BakeField() {
        auto& field = test->CreateObject("Field");
        // The box is centred at -0.1 and 0.2 high, so it spans y = -0.2 to 0. Its length of 180
        // reaches z = 90 on either side.
        field.AddComponent<Engine::NavSource>()->SetBox({0, -0.1f, 0}, {80, 0.2f, 180});
        // ASSERT_TRUE leaves this helper alone: a failed bake is recorded, but the calling test
        // carries on.
        ASSERT_TRUE(test->Service<Engine::NavWorld>().Bake());
    }

    // Input scripts are keyed by absolute frame number, so the earliest frame a test can still
    // script is the one after the current.
    int64_t NextFrame() { return test.Input().FrameNumber() + 1; }

    TestSupport::TestScene test;
};

} // namespace PowerTesting
