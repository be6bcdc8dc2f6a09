#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/avatar/firstrun/FTUXGenericOverlay.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::FirstRunBuilders {

// The dim layer alone: what the hint points at is lifted above it by its callouts.
Engine::SceneObject& BuildFTUXGenericOverlay(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "FTUXGenericOverlay");
    root.AddComponent<FTUXGenericOverlay>();
    ImagePanel(scene, "Dim", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    return root;
}

} // namespace Zorvex::Project::FirstRunBuilders
