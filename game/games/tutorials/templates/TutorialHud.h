#pragma once

#include "game/games/tutorials/BaseTutorialOverlayView.h"

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// One instruction screen of a tutorial HUD: its words and the picture beside them, and where a hint
// arrow stands (its centre, from the bottom-left corner) pointing down at something on the screen
// until the player acts on it.
struct TutorialInstruction {
    std::string text;
    std::string_view picture;
    std::optional<glm::vec2> hintAt;
};

// The pieces every tutorial HUD has, built under a view root (UI::Build::ViewRoot) over what is
// there already: the instruction screens (each switched off, its dialog parked off the right edge
// and sliding in to the bottom-right corner), the banner across the top, the skip button in the
// top-left corner and the pause button in the top-right, the result callout and the wipe over
// everything.
BaseTutorialOverlayView::Elements BuildTutorialHud(Engine::Scene& scene, Engine::SceneObject& root,
                                                   std::span<const TutorialInstruction> screens);

} // namespace Zorvex::Project::Templates
