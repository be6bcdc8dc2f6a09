/*
 * Drives the play picker on the modal stack, once with the help modal opened above it and once
 * with another modal lying below it. Choices arrive through OnPlaySelected and are collected in a
 * vector, so a missing or doubled report shows up as a wrong list. TopView then tells which modal
 * is left.
 */
#include "game/ui/flow/DrivePlaySelectionOverlay.h"
#include "game/ui/flow/TutorialOverlay.h"
#include "tests/game/ui/flow/FlowFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace FlowTesting;
using Zorvex::Project::UI::DrivePlaySelectionOverlay;
using Zorvex::Project::UI::PlayOptions;
using Zorvex::Project::UI::TutorialOverlay;
using TutorialType = TutorialOverlay::TutorialType;

namespace {

using DrivePlaySelectionOverlayTest = FlowFixture;

// The picker's help opens the how-to-play modal above it; closing that brings the picker back.
TEST_F(DrivePlaySelectionOverlayTest, ThePickersHelpShowsACrossFadingModalAndThePickerWorksAfterwards) {
    BootToHome();
    auto* picker = Stack("Modals")->Push<DrivePlaySelectionOverlay>(
        root->GetAsset<Engine::Template>(AssetPaths::Game::Drive::PlaySelector));
    ASSERT_NE(picker, nullptr);
    picker->EnableKick(false);
    std::vector<PlayOptions> plays;
    std::vector<PlayOptions> kept;  // what the picker holds as its choice when it reports it
    picker->OnPlaySelected += [&](PlayOptions play) {
        plays.push_back(play);
        // Read inside the handler, this shows that the picker stores its choice before it reports
        // it.
        kept.push_back(picker->SelectedPlay());
    };
    EXPECT_FALSE(picker->GetTransform().Find("KickingPanel")->GetSceneObject().IsActiveSelf());

    ASSERT_TRUE(TapInTopModal("RunningPanel/RunningHelpButton"));
    TutorialOverlay* tutorial = picker->ShownTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(Stack("Modals")->TopView(), tutorial);
    EXPECT_FALSE(picker->GetSceneObject().IsActiveSelf()) << "hidden below, not closed";
    // The shown copy is the one filled: its pictures cross-fade.
    EXPECT_TRUE(tutorial->IsCycling());
    testScene->Step(28);
    EXPECT_GT(tutorial->SecondImage()->GetColor().a, 0.5f);

    // This button belongs to the tutorial, whose closing makes the picker the top modal again. The
    // next tap waits until the picker takes input.
    ASSERT_TRUE(TapInTopModal("PlayButton"));
    ASSERT_TRUE(TapInTopModal("ThrowPanel/ThrowButton"));
    EXPECT_EQ(plays, (std::vector<PlayOptions>{PlayOptions::THROWING}));
    EXPECT_EQ(kept, (std::vector<PlayOptions>{PlayOptions::THROWING}));
    ASSERT_TRUE(testScene->RunUntil([&] { return Stack("Modals")->TopView() == nullptr; }, 60, "the picker closed"));
}

// A second choice while the picker goes neither reports nor pops the modal below it.
TEST_F(DrivePlaySelectionOverlayTest, ASecondChoiceOfThePickerLeavesTheModalBelowAlone) {
    BootToHome();
    // Gives a stray second pop something to take; with nothing below the picker it would go
    // unnoticed.
    TutorialOverlay* below = OpenTutorial(TutorialType::Running);
    ASSERT_NE(below, nullptr);
    testScene->Step(2);
    auto* picker = Stack("Modals")->Push<DrivePlaySelectionOverlay>(
        root->GetAsset<Engine::Template>(AssetPaths::Game::Drive::PlaySelector));
    ASSERT_NE(picker, nullptr);
    std::vector<PlayOptions> plays;
    picker->OnPlaySelected += [&](PlayOptions play) { plays.push_back(play); };
    testScene->Step(2);
    // Both handlers are called directly with no frame between them, so the second one meets a
    // picker that is already closing.
    picker->OnRunButtonClicked();
    picker->OnKickButtonClicked();
    // Time for the picker to finish closing before the stack is read.
    testScene->Step(30);
    EXPECT_EQ(plays, (std::vector<PlayOptions>{PlayOptions::RUNNING}));
    EXPECT_EQ(Stack("Modals")->TopView(), below);
}

} // namespace
