/*
 * Builds the challenge lobby: backdrop, title and picture first, then the screen component on the
 * root, then its rows, buttons and schedule, with the objects it uses stored in its fields. The
 * schedule comes last, so when it slides up it lies over the rows instead of passing behind them.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/weekly/WeeklyChallengesScreen.h"
#include "game/ui/weekly/templates/WeeklyScreenBuilders.h"

namespace Zorvex::Project::UI {

// The week's picture and play on the left, the five places on the right, the schedule's tab at the
// bottom right under them.
Engine::SceneObject& WeeklyScreenBuilders::BuildWeeklyChallengeScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "WeeklyChallengeScreen");
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Panel);
    Label(scene, "Title", top, Placement{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -88.0f}, {1000.0f, 120.0f}}, "WEEKLY CHALLENGE", 80);

    Engine::SceneObject& imageRoot = Panel(scene, "ImageRoot", top, Placement::Centred({-480.0f, 130.0f}, {800.0f, 600.0f}));
    Engine::Image& picture = ImagePanel(scene, "ChallengeImage", &imageRoot.GetTransform(), Placement::Fill(), Palette::Untinted);
    picture.SetRaycastTarget(false);
    // Fits pictures of other proportions into the 800 by 600 frame without stretching them.
    picture.SetPreserveAspect(true);

    Label(scene, "RowsHeading", top, Placement::Centred({500.0f, 480.0f}, {900.0f, 80.0f}), "REACH A SCORE TO WIN COINS", 48);
    // Five rows at a pitch of 160, each 150 tall, span 4 * 160 + 150 = 790, just inside this
    // panel's 800.
    Engine::SceneObject& rows = Panel(scene, "ScoreEntries", top, Placement::Centred({500.0f, 0.0f}, {900.0f, 800.0f}));

    auto* screen = root.AddComponent<WeeklyChallengesScreen>();
    for (int index = 0; index < WeeklyRewards::PLACE_COUNT; ++index) {
        screen->_scoreEntries[static_cast<size_t>(index)] =
            &ScoreEntry(scene, rows.GetTransform(), index, {0.0f, 320.0f - RowPitch * static_cast<float>(index)}, 900.0f);
    }
    screen->_scoreEntryParent = &rows.GetTransform();
    screen->_challengeImage = &picture;
    // The entry animation scales this parent, so the picture keeps its own local scale.
    screen->_imageRoot = &imageRoot;
    screen->_playButton = &ButtonPanel(scene, "Play", top, Placement::Centred({-480.0f, -330.0f}, {500.0f, 160.0f}), "PLAY",
                                       Palette::Button, 72);
    screen->_backButton = &ButtonPanel(scene, "Back", top, Placement{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {-880.0f, -88.0f}, {220.0f, 120.0f}}, "BACK",
                                       Palette::ButtonSecondary);
    // Uses the same centre and width as the rows, so the tab lines up with the column above it.
    screen->_scheduleView = &Schedule(scene, *top, 500.0f, 900.0f);
    return root;
}

} // namespace Zorvex::Project::UI
