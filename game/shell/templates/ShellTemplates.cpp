#include "game/shell/templates/ShellTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/AssetPaths.h"

namespace Zorvex::Project {

void ShellTemplates::RegisterMissing(Engine::ResourceStore& store) {
    if (!store.FindTemplate(AssetPaths::UI::UICanvas)) store.RegisterTemplate(AssetPaths::UI::UICanvas, &BuildUICanvas);
    if (!store.FindTemplate(AssetPaths::UI::TransitionOverlay))
        store.RegisterTemplate(AssetPaths::UI::TransitionOverlay, &BuildTransitionOverlay);
}

} // namespace Zorvex::Project
