#include "engine/platform/DesktopAppSettingsPage.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedAppSettingsPage.h"
#include "engine/platform/ScriptedPermissions.h"

#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Engine;

namespace {

TEST(PlatformService, GivesTheDesktopStandInUnlessOneIsInstalled) {
    TestSupport::TestScene scene;
    IPermissions& desktop = PlatformService<IPermissions>(scene.GetScene());
    EXPECT_NE(dynamic_cast<DesktopPermissions*>(&desktop), nullptr);
    // Comparing addresses shows that the second lookup returns the same object instead of making
    // another, so state such as waiting requests is not split.
    EXPECT_EQ(&PlatformService<IPermissions>(scene.GetScene()), &desktop) << "one per scene";

    auto& scripted = scene->SetService<IPermissions>(std::make_unique<ScriptedPermissions>());
    EXPECT_EQ(&PlatformService<IPermissions>(scene.GetScene()), &scripted);
    // The replaced desktop stand-in was subscribed to the input step: a frame must not reach it.
    scene.Step();
}

TEST(DesktopPermissions, GrantsEverythingAtTheNextFrame) {
    TestSupport::TestScene scene;
    IPermissions& permissions = PlatformService<IPermissions>(scene.GetScene());
    // On the desktop both permissions count as granted before anything has been requested.
    EXPECT_TRUE(permissions.IsGranted(Permission::Camera));
    EXPECT_TRUE(permissions.IsGranted(Permission::Storage));

    std::vector<PermissionAnswer> answers;
    permissions.Request(Permission::Camera, [&](PermissionAnswer answer) {
        // Runs during the first Step. The nested callback runs during the second, so what both
        // capture by reference has to outlive the two steps.
        answers.push_back(answer);
        // Asking again from the answer is answered a frame later, not in the same loop.
        permissions.Request(Permission::Storage, [&](PermissionAnswer again) { answers.push_back(again); });
    });
    EXPECT_TRUE(answers.empty()) << "never answered inside Request";
    scene.Step();
    // Only the camera's answer is in. Two entries here would mean that the nested request was
    // served in the same round.
    EXPECT_EQ(answers, std::vector<PermissionAnswer>{PermissionAnswer::Granted});
    scene.Step();
    EXPECT_EQ(answers, (std::vector<PermissionAnswer>{PermissionAnswer::Granted, PermissionAnswer::Granted}));
}

struct ScriptedAnswerCase {
    PermissionAnswer answer;
    // What IsGranted must report once the answer is out; it is true for Granted alone.
    bool grantedAfter;
};

class ScriptedPermissionsTest : public ::testing::TestWithParam<ScriptedAnswerCase> {};

TEST_P(ScriptedPermissionsTest, AnswersAsScriptedWhenDelivered) {
    const ScriptedAnswerCase& c = GetParam();
    ScriptedPermissions permissions;
    // Granted up front as a control: answering the camera request must leave it as it is.
    permissions.SetGranted(Permission::Storage, true);
    permissions.SetAnswer(Permission::Camera, c.answer);

    std::vector<PermissionAnswer> answers;
    permissions.Request(Permission::Camera, [&](PermissionAnswer answer) {
        answers.push_back(answer);
        // Checked inside the callback because the new state has to be stored before the caller is
        // told; code that opens the camera from its answer depends on that order.
        EXPECT_EQ(permissions.IsGranted(Permission::Camera), c.grantedAfter) << "granted before the answer is heard";
    });
    // A scripted answer changes nothing by itself. Until Deliver the request only waits, even when
    // the answer will be Granted.
    EXPECT_FALSE(permissions.IsGranted(Permission::Camera));
    EXPECT_EQ(permissions.PendingCount(), 1u);
    EXPECT_TRUE(answers.empty());

    permissions.Deliver();
    EXPECT_EQ(answers, std::vector<PermissionAnswer>{c.answer});
    EXPECT_EQ(permissions.IsGranted(Permission::Camera), c.grantedAfter);
    EXPECT_TRUE(permissions.IsGranted(Permission::Storage)) << "the other permission is untouched";
    // The list of requests is a history: delivering an answer does not remove its entry.
    EXPECT_EQ(permissions.Requested(), std::vector<Permission>{Permission::Camera});
}

INSTANTIATE_TEST_SUITE_P(Answers, ScriptedPermissionsTest,
                         ::testing::Values(ScriptedAnswerCase{PermissionAnswer::Granted, true},
                                           ScriptedAnswerCase{PermissionAnswer::Denied, false},
                                           ScriptedAnswerCase{PermissionAnswer::DeniedForGood, false}),
                         [](const auto& info) {
                             switch (info.param.answer) {
                             case PermissionAnswer::Granted: return "Granted";
                             case PermissionAnswer::Denied: return "Denied";
                             case PermissionAnswer::DeniedForGood: return "DeniedForGood";
                             }
                             // Reached only for a value outside the three cases; it gives every
                             // path through the lambda a result.
                             return "Unknown";
                         });

TEST(ScriptedPermissions, ARequestMadeWhileAnsweringWaitsForTheNextDelivery) {
    ScriptedPermissions permissions;
    permissions.SetAnswer(Permission::Camera, PermissionAnswer::Granted);
    // Each permission has its own scripted answer, and the two differ so that the final list also
    // shows which request got which.
    permissions.SetAnswer(Permission::Storage, PermissionAnswer::DeniedForGood);
    std::vector<PermissionAnswer> answers;
    permissions.Request(Permission::Camera, [&](PermissionAnswer answer) {
        answers.push_back(answer);
        permissions.Request(Permission::Storage, [&](PermissionAnswer storage) { answers.push_back(storage); });
    });
    permissions.Deliver();
    // The first delivery answers the camera and queues the storage request, leaving that one for
    // the second delivery.
    EXPECT_EQ(answers.size(), 1u);
    permissions.Deliver();
    EXPECT_EQ(answers, (std::vector<PermissionAnswer>{PermissionAnswer::Granted, PermissionAnswer::DeniedForGood}));
    EXPECT_EQ(permissions.Requested(), (std::vector<Permission>{Permission::Camera, Permission::Storage}));
}

TEST(AppSettingsPage, DesktopLogsAndTheFakeCounts) {
    TestSupport::TestScene scene;
    IAppSettingsPage& desktop = PlatformService<IAppSettingsPage>(scene.GetScene());
    EXPECT_NE(dynamic_cast<DesktopAppSettingsPage*>(&desktop), nullptr);
    // Open reports success although there is no page to show; the log line is its only visible
    // effect.
    EXPECT_TRUE(desktop.Open());
    EXPECT_TRUE(scene.Log().Contains(LogLevel::Info, "no settings page"));

    ScriptedAppSettingsPage scripted;
    EXPECT_TRUE(scripted.Open());
    scripted.SetFails(true);
    EXPECT_FALSE(scripted.Open());
    // The failed call is counted as well: one success and one failure make 2.
    EXPECT_EQ(scripted.OpenedCount(), 2);
}

} // namespace
