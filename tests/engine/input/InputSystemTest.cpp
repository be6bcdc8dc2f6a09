/*
 * Checks that a component updated by the scene sees a scripted press in the very frame it was
 * scheduled for.
 */
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(InputSystem, ScriptedInputTakesEffectInItsFrame) {
    Scene scene;
    Input& input = Input::Current();
    input.Script().At(2).Button("Fire1", true);
    struct Probe : Component {
        // Stays -1 if the press is never seen, which cannot pass for frame 2.
        int downFrame = -1;
        void OnUpdate() override {
            if (Input::Current().GetButtonDown("Fire1")) downFrame = static_cast<int>(Time::FrameCount());
        }
    };
    auto* probe = scene.CreateObject("probe").AddComponent<Probe>();
    scene.RunFrames(3);
    EXPECT_EQ(probe->downFrame, 2);
    EXPECT_EQ(&Input::Current(), &input);
}
