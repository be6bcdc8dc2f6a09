/*
 * Builds the results screen as a tree of scene objects and stores the pieces the screen component
 * works with in its fields. The component is added early and filled while the tree grows: score
 * boxes and avatar under the first step, place rows and schedule under the second, and the new
 * score, particles, coin counter and buttons directly under the root. What is built later lies on
 * top, so changing the build order changes what covers what.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/weekly/PostWeeklyChallengeScreen.h"
#include "game/ui/weekly/templates/WeeklyScreenBuilders.h"

namespace Zorvex::Project::UI {

// First step: the best score and the score just made side by side (on a new best the score rises
// to the top of its box and the new best shows under the old one), the avatar between them below.
// Second step (starting above the screen): the five places with the schedule's tab. Back, the coin
// counter and play again stay on top of both.
Engine::SceneObject& WeeklyScreenBuilders::BuildPostWeeklyChallengeScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "PostWeeklyChallengeScreen");
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Panel);
    Label(scene, "Title", top, Placement{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -88.0f}, {1000.0f, 120.0f}}, "WEEKLY RESULTS", 80);
    auto* screen = root.AddComponent<PostWeeklyChallengeScreen>();

    Engine::SceneObject& first = Panel(scene, "FirstStep", top, Placement::Fill());
    screen->_firstStepPanel = &first;
    // The two score boxes mirror each other at x = -450 and 450; being 700 wide, they leave 200
    // free in the middle.
    Engine::Image& best = Plate(scene, "HighScore", &first.GetTransform(), Placement::Centred({-450.0f, 150.0f}, {700.0f, 440.0f}),
                                     Palette::PanelLight);
    best.SetRaycastTarget(false);
    screen->_highScoreImage = &best;
    screen->_highScoreHeader =
        &Label(scene, "HighScoreHeader", &best.GetTransform(), Placement::At({0.5f, 1.0f}, {0.0f, -20.0f}, {660.0f, 70.0f}), "HIGH SCORE", 60);
    screen->_highScoreText =
        &Label(scene, "HighScoreText", &best.GetTransform(), Placement::Centred({0.0f, -40.0f}, {660.0f, 200.0f}), "0", 120);
    Engine::Image& yours = Plate(scene, "YourScore", &first.GetTransform(), Placement::Centred({450.0f, 150.0f}, {700.0f, 440.0f}),
                                      Palette::PanelLight);
    yours.SetRaycastTarget(false);
    screen->_yourScoreImage = &yours;
    screen->_regularScoreHeader =
        &Label(scene, "YourScoreHeader", &yours.GetTransform(), Placement::At({0.5f, 1.0f}, {0.0f, -20.0f}, {660.0f, 70.0f}), "YOUR SCORE", 60);
    // Sits below the HighScore box, not in it: the box ends at y = 150 - 220 = -70 and this
    // label's top is at -150 + 50 = -100.
    screen->_currentScoreText = &Label(scene, "CurrentScore", &first.GetTransform(),
                                       Placement::Centred({-450.0f, -150.0f}, {500.0f, 100.0f}), "0", 72, Engine::TextAnchor::MiddleCenter,
                                       Palette::Accent);
    // The player's avatar in the stored look, animated by the screen through its animation player.
    if (Engine::SceneObject* avatar = Nested(scene, AssetPaths::UI::AvatarWidgets::PostWeeklyAvatar, &first.GetTransform(),
                                             Placement::Centred({0.0f, -350.0f}, {360.0f, 360.0f})))
        screen->_avatarRender = avatar->GetComponent<Engine::RawImage>();

    Engine::SceneObject& second = Panel(scene, "SecondStep", top, Placement::Fill());
    screen->_secondStepPanel = &second;
    Label(scene, "RowsHeading", &second.GetTransform(), Placement::Centred({0.0f, 480.0f}, {1000.0f, 80.0f}), "THIS WEEK'S PLACES", 48);
    for (int index = 0; index < WeeklyRewards::PLACE_COUNT; ++index) {
        // Row centres run from y = 320 down to -320 in steps of 160, with first place at the top.
        screen->_scoreEntries[static_cast<size_t>(index)] =
            &ScoreEntry(scene, second.GetTransform(), index, {0.0f, 320.0f - RowPitch * static_cast<float>(index)}, 1000.0f);
    }
    // Centred at 640 and 700 wide, the panel spans x = 290 to 990, clear of the play-again button,
    // which ends at 250.
    screen->_scheduleView = &Schedule(scene, second.GetTransform(), 640.0f, 700.0f);
    // Off from the start, so only the first step shows until the second is switched on.
    second.SetActive(false);

    // Parented to the root, so switching the first step off does not hide it. Both fill the same
    // area, so x = 450 still puts it over the YourScore box, at y = -50 to 130 within the box's
    // -70 to 370.
    Engine::SceneObject& container = Panel(scene, "NewScore", top, Placement::Centred({450.0f, 40.0f}, {600.0f, 180.0f}));
    screen->_newScoreContainer = &container;
    screen->_newScoreText = &Label(scene, "NewScoreText", &container.GetTransform(), Placement::Fill(), "0", 110);

    Engine::SceneObject& effects = Panel(scene, "Celebration", top, Placement::Centred({0.0f, 0.0f}, {10.0f, 10.0f}));
    auto* particles = effects.AddComponent<Engine::ParticleSystem>();
    // With this and `loop` off, the effect waits until it is played and then runs once for 1.5 s.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1.5f;
    screen->_particles.emplace_back(particles);

    Engine::Image& coins = BuildCoinCounter(scene, "Currency", top, CoinCounterPlacement());
    screen->_currency = &coins.GetSceneObject();

    // Anchored to the top centre like the title, so the two stay level, 88 below the top edge, at
    // other screen heights.
    screen->_backButton = &ButtonPanel(scene, "Back", top, Placement{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {-880.0f, -88.0f}, {220.0f, 120.0f}}, "BACK",
                                       Palette::ButtonSecondary);
    screen->_replayButton = &ButtonPanel(scene, "PlayAgain", top, Placement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 108.0f}, {500.0f, 140.0f}}, "PLAY AGAIN",
                                         Palette::Button, 60);
    return root;
}

} // namespace Zorvex::Project::UI
