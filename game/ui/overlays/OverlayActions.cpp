/*
 * Gives overlays one way to leave the view stack, plus short paths to integer preferences and
 * external links. The calls keep no state: the store and the application are looked up in the
 * active scene each time. Without a store, a write stores nothing and a read returns the default.
 */
#include "game/ui/overlays/OverlayActions.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

bool OverlayActions::PopOwnView(Tandrel::View& view, bool skipAnimation) {
    // A repeated request for a view that is already going ends here; otherwise it could pop the
    // stack twice.
    if (view.IsClosing() || view.IsDestroyRequested() || view.GetSceneObject().IsDestroyRequested()) return false;
    Tandrel::IViewStack* stack = view.ParentStack();
    if (!stack) {
        view.Close(skipAnimation);
        return true;
    }
    if (stack->TopView() != &view) {
        Engine::Log::Warning(fmt::format("[{0}]PopOwnView- The view is not the top of its stack; it stays.",
                                         view.GetSceneObject().Name()));
        return false;
    }
    stack->Pop(skipAnimation);
    return true;
}

void OverlayActions::StoreInt(std::string_view key, int32_t value) {
    Engine::Scene& scene = Engine::Scene::Active();
    if (Engine::PrefsStore* store = scene.FindService<Engine::PrefsStore>()) store->SetInt(key, value);
    // SetInt goes past the preferences manager, so the manager has to be told that there is
    // something to save.
    const GameController* root = GameController::Instance();
    if (root && root->PrefsManager()) root->PrefsManager()->MarkDirty();
}

int32_t OverlayActions::ReadInt(std::string_view key, int32_t defaultValue) {
    const Engine::PrefsStore* store = Engine::Scene::Active().FindService<Engine::PrefsStore>();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

bool OverlayActions::OpenLink(std::string_view what, std::string_view link) {
    if (link.empty()) {
        Engine::Log::Warning(fmt::format("[OverlayActions]OpenLink- No {0} link is set for this build; nothing opened.", what));
        return false;
    }
    return Engine::Scene::Active().Service<Engine::Application>().OpenURL(link);
}

} // namespace Zorvex::Project::UI
