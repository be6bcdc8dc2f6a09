/*
 * Builds the menu backdrop: one view root holding a full-size background, a faint burst and a
 * large logo. The images go to a BackgroundView component, together with a grey gradient sprite
 * made here pixel by pixel.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "game/ui/home/BackgroundView.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/vec3.hpp>

namespace Zorvex::Project::UI::HomeBuilders {

using Build::Placement;

namespace {

// Light at the top, darker at the bottom; the club colour tints it.
std::shared_ptr<Engine::Sprite> Gradient() {
    constexpr int Height = 32;
    auto texture = std::make_shared<Engine::Texture2D>(2, Height, "BackgroundGradient");
    for (int y = 0; y < Height; ++y) {
        // Row 0 gets 140 and row 31 gets 255, the most a uint8_t holds; dividing by Height - 1
        // makes the last row land exactly there. Integer division rounds down: row 15 gives 140 +
        // 1725 / 31 = 195.
        const auto shade = static_cast<uint8_t>(140 + (115 * y) / (Height - 1));
        // The shade depends on y alone, so both columns are the same.
        for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, Engine::Color32(shade, shade, shade));
    }
    return Engine::Sprite::CreateWhole(texture);
}

} // namespace

Engine::SceneObject& BuildBackgroundView(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "BackgroundView");
    // The backdrop takes no taps: the screens above it do.
    Engine::Image& background = Build::ImagePanel(scene, "Background", &root.GetTransform(), Placement::Fill(),
                                                  Engine::Color(0.06f, 0.18f, 0.42f, 1.0f));
    background.SetRaycastTarget(false);
    Engine::Image& burst = Build::ImagePanel(scene, "Burst", &root.GetTransform(), Placement::Centred({0, 0}, {1400, 1400}),
                                             Engine::Color(1.0f, 1.0f, 1.0f, 0.08f));
    burst.SetRaycastTarget(false);
    // Turned by 45 degrees, the 1400-unit square reaches about 990 units from the centre at its
    // corners, instead of 700 at its sides.
    burst.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 45.0f));
    // Ghosted: the logo shows at low opacity, large and centred behind the tiles.
    Engine::Image& logo = Build::ImagePanel(scene, "GhostedLogo", &root.GetTransform(), Placement::Centred({0, 0}, {1100, 1100}),
                                            Engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
    logo.SetRaycastTarget(false);
    // A logo that is not square keeps its proportions inside the 1100-unit box instead of being
    // stretched to fill it.
    logo.SetPreserveAspect(true);

    auto* view = root.AddComponent<BackgroundView>();
    view->SetBackground(&background);
    view->SetLogoImage(&logo);
    view->SetBurstImage(&burst);
    view->SetGradient(Gradient());
    return root;
}

} // namespace Zorvex::Project::UI::HomeBuilders
