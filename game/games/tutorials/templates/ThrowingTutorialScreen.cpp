/*
 * Builds the throwing tutorial's screen from the shared tutorial HUD and six instructions. The HUD
 * builder makes one panel for each entry and returns the pieces, which are then handed to the
 * overlay view added to the same root.
 */
#include "engine/core/Scene.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/ThrowingTutorialOverlayView.h"
#include "game/games/tutorials/templates/TutorialHud.h"
#include "game/games/tutorials/templates/TutorialsBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <array>

namespace Zorvex::Project {

// The tutorial HUD with the six instruction screens of the demonstration and the player's throw.
Engine::SceneObject& TutorialsBuilders::ThrowingTutorialScreen(Engine::Scene& scene) {
    using Pictures = AssetPaths::Tutorials;
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "ThrowingTutorialScreen");
    // The order here is the order of the panels: indices 0 to 3 go with the demonstration, 4 and 5
    // with the player's own throw. Adding or moving an entry shifts the later indices, and the
    // array's size must follow.
    const std::array<Templates::TutorialInstruction, 6> screens{{
        {"WATCH THE QUARTERBACK THROW A PASS.", Pictures::PullBackPicture, std::nullopt},
        {"PULL BACK TO MOVE THE YELLOW TARGET.", Pictures::PullBackPicture, std::nullopt},
        {"PUT THE TARGET IN FRONT OF A RECEIVER.", Pictures::PullBackPicture, std::nullopt},
        {"PULL BACK MORE TO THROW FARTHER.", Pictures::PullBackPicture, std::nullopt},
        {"YOUR TURN! TOUCH THE FIELD TO GET THE BALL.", Pictures::TapPicture, std::nullopt},
        {"PULL BACK TO AIM, THEN LET GO TO THROW!", Pictures::PullBackPicture, std::nullopt},
    }};
    const BaseTutorialOverlayView::Elements elements = Templates::BuildTutorialHud(scene, root, screens);
    root.AddComponent<ThrowingTutorialOverlayView>()->SetElements(elements);
    return root;
}

} // namespace Zorvex::Project
