#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Image.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOverlay.h"
#include "game/weekly/runningbackbodyguard/templates/RunningbackBodyguardTemplates.h"

namespace Zorvex::Project {

// The prompt over the lower half of the field, the game dimmed a little behind it: a finger
// swiping one way, then the other. It takes no touches, so the swipe reaches the game.
Engine::SceneObject& RunningbackBodyguardTemplates::BuildTutorialOverlay(Engine::Scene& scene) {
    using namespace UI::Build;
    using Paths = AssetPaths::Game::RunningbackBodyguard;
    Engine::SceneObject& root = ViewRoot(scene, "RBBTutorialOverlay");
    Engine::Image& dim = ImagePanel(scene, "Dim", &root.GetTransform(), Placement::Fill(), {0.0f, 0.0f, 0.0f, 0.3f});
    dim.SetRaycastTarget(false);
    Engine::ResourceStore& store = scene.Service<Engine::ResourceStore>();
    auto picture = [&](const char* name, std::string_view path) -> Engine::SceneObject& {
        Engine::Image& image = ImagePanel(scene, name, &root.GetTransform(), Placement::Centred({0, -260}, {1200, 600}), Engine::Color::White());
        image.SetSprite(store.Load<Engine::Sprite>(path));
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        return image.GetSceneObject();
    };
    Engine::SceneObject& first = picture("SwipeLeft", Paths::SwipePrompt1);
    Engine::SceneObject& second = picture("SwipeRight", Paths::SwipePrompt2);
    second.SetActive(false);
    root.AddComponent<RunningbackBodyguardOverlay>()->SetImages(&first, &second);
    return root;
}

} // namespace Zorvex::Project
