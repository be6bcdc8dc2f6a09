/*
 * Checks the TestScene helper itself: that prefs, data path, templates and scripted input work
 * through one instance, and that waiting for a condition is bounded.
 */
#include "tests/support/TestScene.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using TestSupport::TestScene;

TEST(TestScene, GivesAnIsolatedWorld) {
    TestScene test;
    test.Prefs().SetInt("Money", 150);
    EXPECT_EQ(test->FindService<Engine::PrefsStore>()->GetInt("Money"), 150);
    EXPECT_EQ(test.App().PersistentDataPath(), test.DataDir().Path());

    test.RegisterTemplate("UI/Test", [](Engine::Scene& s) -> Engine::SceneObject& { return s.CreateObject("Made"); });
    Engine::SceneObject* made = test->Instantiate(Engine::Resources::LoadTemplate("UI/Test"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Made");

    // The key goes down at frame 3, well within the limit of 10.
    test.Script().At(3).Key(Engine::KeyCode::Space, true);
    EXPECT_TRUE(test.RunUntil([&] { return test.Input().GetKey(Engine::KeyCode::Space); }, 10, "space"));
}

// The expected failure is caught by the macro, so this test passes only if RunUntil gives up with
// that message.
TEST(TestScene, AHangFailsFast) {
    EXPECT_NONFATAL_FAILURE(
        {
            TestScene test;
            test.RunUntil([] { return false; }, 5, "nothing");
        },
        "Gave up after 5 frames waiting for nothing");
}
