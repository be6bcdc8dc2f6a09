#pragma once

#include "game/ui/flow/ChallengeLook.h"
#include "game/ui/templates/UiBuild.h"

namespace Engine {
class Image;
class Scene;
class SceneObject;
class Transform;
}

// Builders of the game-flow templates, each named after its template path's last part.
namespace Zorvex::Project::UI::FlowBuilders {

Engine::SceneObject& TransitionOverlay(Engine::Scene& scene);
Engine::SceneObject& GameOverScreen(Engine::Scene& scene);
Engine::SceneObject& LeaderboardScreen(Engine::Scene& scene);
// One row of the board, copied by the board modal.
Engine::SceneObject& LeaderboardEntry(Engine::Scene& scene);
Engine::SceneObject& GamePauseOverlay(Engine::Scene& scene);
Engine::SceneObject& DrivePlaySelectionOverlay(Engine::Scene& scene);
Engine::SceneObject& TutorialOverlay(Engine::Scene& scene);

// The game-flow modals' title plate, dark on the band of the game's colour: the game's picture
// ("GameModeIcon") at its left, the title ("GameModeText") in white beside it.
Engine::Image& TitlePlate(Engine::Scene& scene, Engine::Transform* parent, const Build::Placement& placement);
// The arcade games' pictures, which the modals show on their title plates.
ChallengeLook::Icons GameIcons(Engine::Scene& scene);

} // namespace Zorvex::Project::UI::FlowBuilders
