#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/pages/templates/AvatarPagesTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& AvatarPagesTemplates::BuildCostumeButton(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::Panel(scene, "AvatarCostumeButton", nullptr,
                                                 UI::Build::Placement::At({0.5f, 0.0f}, {0, 0}, {500, 700}));
    root.AddComponent<AvatarSelectorSingle>();
    return root;
}

} // namespace Zorvex::Project
