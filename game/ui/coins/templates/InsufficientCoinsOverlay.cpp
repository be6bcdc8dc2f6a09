#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/coins/InsufficientCoinsOverlay.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

// Only the dim layer: what it highlights belongs to the screen below.
Engine::SceneObject& BuildInsufficientCoinsOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "InsufficientCoinsOverlay");
    Engine::Image& dim = Build::ImagePanel(scene, "Overlay", &root.GetTransform(), Build::Placement::Fill(),
                                           Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    root.AddComponent<InsufficientCoinsOverlay>()->SetOverlay(&dim);
    return root;
}

} // namespace Zorvex::Project::UI
