#pragma once

#include "engine/core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
}

// Builders of this folder's templates, each in the source named after its template.
namespace Zorvex::Project::FirstRunBuilders {

Engine::SceneObject& BuildFTUXTeamSelectionScreen(Engine::Scene& scene);
Engine::SceneObject& BuildFTUXGenderSelectionScreen(Engine::Scene& scene);
Engine::SceneObject& BuildFTUXGenericOverlay(Engine::Scene& scene);

// The pieces the screens copy at run time: a team tile and a colour swatch.
Engine::TemplatePtr TeamTileTemplate();
Engine::TemplatePtr SwatchTemplate();

} // namespace Zorvex::Project::FirstRunBuilders
