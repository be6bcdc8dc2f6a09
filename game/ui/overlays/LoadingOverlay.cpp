/*
 * Writes the loading panel's label and switches its object on, so an inactive label appears with
 * its first text.
 */
#include "game/ui/overlays/LoadingOverlay.h"

#include "engine/core/SceneObject.h"

#include <string>

namespace Zorvex::Project::UI {

void LoadingOverlay::SetLabel(std::string_view text) {
    Engine::Text* label = _label.Get();
    if (text.empty() || !label) return;
    label->SetText(std::string(text));
    label->GetSceneObject().SetActive(true);
}

} // namespace Zorvex::Project::UI
