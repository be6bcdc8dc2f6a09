/*
 * Builds the drive results dialog from a view root, a backdrop and a centred panel, then fills the
 * panel row by row. The captions are fixed, while the texts, marks, icon and buttons that the
 * overlay works with are kept as pointers in a Parts struct. The component is added last, so
 * SetParts receives a struct whose pointers already lead to built objects.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/DriveResultsOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildDriveResultsOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "DriveResultsOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1200, 900);
    Label(scene, "Title", &panel, Placement::Centred({0, 360}, {1100, 120}), "DRIVE RESULTS", 80);

    DriveResultsOverlay::Parts parts;
    Label(scene, "GoalCaption", &panel, Placement::Centred({-300, 210}, {440, 100}), "GOAL", 56);
    parts.goalText = &Label(scene, "Goal", &panel, Placement::Centred({220, 210}, {520, 100}), "FIELD GOAL", 64);
    // Has the same position and size as the failure mark below, so showing both would draw one
    // over the other. Neither is switched off here.
    parts.successCheckMark =
        &Picture(scene, "SuccessMark", &panel, Placement::Centred({-250, 80}, {100, 100}), AssetPaths::Interface::IconCheck,
                  Engine::Color(0.2f, 0.8f, 0.3f, 1))
             .GetSceneObject();
    parts.failureCheckMark =
        &Picture(scene, "FailureMark", &panel, Placement::Centred({-250, 80}, {100, 100}), AssetPaths::Interface::IconClose,
                  Engine::Color(0.95f, 0.3f, 0.3f, 1))
             .GetSceneObject();
    parts.goalResultText = &Label(scene, "GoalResult", &panel, Placement::Centred({150, 80}, {500, 100}), "", 64);
    Label(scene, "PlaysCaption", &panel, Placement::Centred({-300, -50}, {440, 100}), "PLAYS", 56);
    parts.attemptsConsumedText = &Label(scene, "PlaysUsed", &panel, Placement::Centred({220, -50}, {520, 100}), "0/0", 64);
    parts.coinRewardIcon =
        &Picture(scene, "CoinIcon", &panel, Placement::Centred({-120, -180}, {100, 100}), AssetPaths::Interface::Coin).GetSceneObject();
    // Left aligned so that the amount starts at the box's left edge, x = 100 - 150 = -50, which is
    // 20 past the icon's right edge at -70, however many digits it has.
    parts.rewardAmountText = &Label(scene, "Reward", &panel, Placement::Centred({100, -180}, {300, 100}), "", 64,
                                    Engine::TextAnchor::MiddleLeft, Palette::Accent);
    parts.replayButton = &ButtonPanel(scene, "Replay", &panel, Placement::Centred({-250, -340}, {400, 130}), "REPLAY",
                                      Palette::ButtonSecondary);
    // Neither "Done" nor "Replay" is a name GoesBack knows, so the back key is bound to neither.
    parts.doneButton = &ButtonPanel(scene, "Done", &panel, Placement::Centred({250, -340}, {400, 130}), "DONE");
    root.AddComponent<DriveResultsOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::UI
