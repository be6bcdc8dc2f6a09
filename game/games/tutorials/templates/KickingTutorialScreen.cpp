/*
 * Builds the kicking tutorial's screen from the shared tutorial HUD and two instructions.
 * BuildTutorialHud returns pointers to the pieces it made, and the overlay view is added last
 * because it needs them.
 */
#include "engine/core/Scene.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/KickingTutorialOverlayView.h"
#include "game/games/tutorials/templates/TutorialHud.h"
#include "game/games/tutorials/templates/TutorialsBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <array>

namespace Zorvex::Project {

// The tutorial HUD with the instruction screens of the demonstration kick and the player's.
Engine::SceneObject& TutorialsBuilders::KickingTutorialScreen(Engine::Scene& scene) {
    using Pictures = AssetPaths::Tutorials;
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "KickingTutorialScreen");
    // The order is kept in the HUD's list: index 0 is the demonstration, index 1 the player's
    // turn.
    const std::array<Templates::TutorialInstruction, 2> screens{{
        {"WATCH! THE KICK IS GOOD WHEN THE ARROW STOPS IN THE GREEN.", Pictures::TapPicture, std::nullopt},
        {"YOUR TURN! TAP WHEN THE ARROW IS IN THE GREEN.", Pictures::TapPicture, std::nullopt},
    }};
    const BaseTutorialOverlayView::Elements elements = Templates::BuildTutorialHud(scene, root, screens);
    root.AddComponent<KickingTutorialOverlayView>()->SetElements(elements);
    return root;
}

} // namespace Zorvex::Project
