/*
 * Gives the player tests a scene with a baked walkable field and short ways to put figures on it,
 * read their animator state and run frames until something happens. SetUp bakes the field before a
 * test creates its first figure, so agents have ground to walk on.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "tests/support/TestScene.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>

namespace PlayersTest {

using Zorvex::Project::Character;
using Zorvex::Project::Player;

// Real figures on a small baked field: a slab with its top at y = 0.
class PlayerField : public ::testing::Test {
protected:
    void SetUp() override {
        auto& field = Scene().CreateObject("Field");
        // The box is centred at y = -0.1 and 0.2 high, which puts its top at -0.1 + 0.1 = 0. It
        // reaches 40 to each side and 90 to each end.
        field.AddComponent<Engine::NavSource>()->SetBox({0, -0.1f, 0}, {80, 0.2f, 180});
        // Baking comes after the slab is added, or there would be nothing to walk on.
        ASSERT_TRUE(Scene().Service<Engine::NavWorld>().Bake());
    }

    Engine::Scene& Scene() { return test.GetScene(); }

    // A figure of role T at `at`, facing along +z (facing +1) or -z (facing -1).
    template <class T = Player>
    T& Figure(const std::string& name, const glm::vec3& at, float facing = 1.0f) {
        T& player = Zorvex::Project::Templates::BuildPlayerFigure<T>(Scene(), name);
        Engine::Transform& t = player.GetTransform();
        t.SetPosition(at);
        // No turn leaves the figure facing +z; half a turn about the vertical axis makes it face
        // -z.
        t.SetRotation(glm::angleAxis(facing > 0 ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0)));
        return player;
    }

    static int AnimatorState(const Player& player) {
        return player.GetAnimator()->GetInteger(Character::ANIMATOR_STATE);
    }

    bool RunUntil(const std::function<bool()>& done, int frames, const std::string& what) {
        return test.RunUntil(done, frames, what);
    }

    TestSupport::TestScene test;
};

} // namespace PlayersTest
