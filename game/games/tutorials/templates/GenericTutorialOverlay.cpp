#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/GenericTutorialOverlay.h"
#include "game/games/tutorials/templates/TutorialsBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

// Two full-screen backgrounds (watching orange, trying green), the title large in the middle and
// the subtitle under it. The card takes every tap while it shows.
Engine::SceneObject& TutorialsBuilders::GenericTutorialOverlay(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root = ViewRoot(scene, "GenericTutorialOverlay");
    Engine::Transform* r = &root.GetTransform();
    const auto sprite = [&scene](std::string_view path) { return scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(path); };
    // Each with its sign above the title: an eye to watch, a tapping finger to try.
    const auto background = [&](const char* name, std::string_view picture, std::string_view sign) -> Engine::SceneObject& {
        Engine::Image& image = ImagePanel(scene, name, r, Placement::Fill(), Palette::Text);
        image.SetSprite(sprite(picture));
        Engine::Image& icon = ImagePanel(scene, "Sign", &image.GetTransform(), Placement::Centred({0, 390}, {340, 340}), Palette::Text);
        icon.SetSprite(sprite(sign));
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        return image.GetSceneObject();
    };
    using Pictures = AssetPaths::Tutorials;
    Engine::SceneObject& watch = background("WatchBG", Pictures::WatchBackground, Pictures::EyePicture);
    Engine::SceneObject& tryBackground = background("TryBG", Pictures::TryBackground, Pictures::TapPicture);
    Engine::Text& title = Label(scene, "TitleText", r, Placement::Centred({0, 40}, {1900, 260}), "", 190);
    Engine::Text& sub = Label(scene, "SubText", r, Placement::Centred({0, -200}, {1700, 160}), "", 110);
    auto* view = root.AddComponent<Project::GenericTutorialOverlay>();
    view->SetElements({&title, &sub, &watch, &tryBackground});
    return root;
}

} // namespace Zorvex::Project
