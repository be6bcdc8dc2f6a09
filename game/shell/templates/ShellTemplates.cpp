#include "game/shell/templates/ShellTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"

namespace Zorvex::Project {

void ShellTemplates::RegisterMissing(Engine::ResourceStore& store) {
    // A refusal is logged by the store, and the boot reports the missing template as fatal.
    if (!store.FindTemplate(AssetPaths::UI::UICanvas)) (void)store.RegisterTemplate(AssetPaths::UI::UICanvas, &BuildUICanvas);
    if (!store.FindTemplate(AssetPaths::UI::TransitionOverlay))
        (void)store.RegisterTemplate(AssetPaths::UI::TransitionOverlay, &BuildTransitionOverlay);
}

} // namespace Zorvex::Project
