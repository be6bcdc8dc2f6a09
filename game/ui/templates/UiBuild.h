#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class ResourceStore;
class Sprite;
class Scene;
class Transform;
}

// Pieces the game's UI templates are built from, so every screen is laid out the same way: a
// placement (anchors, pivot, position, size), panels, coloured images, texts, buttons with labels.
// Templates lay out at the canvas's reference resolution, 2048 x 1536.
namespace Zorvex::Project::UI::Build {

inline constexpr float ReferenceWidth = 2048.0f;
inline constexpr float ReferenceHeight = 1536.0f;

struct Placement {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};  // anchored position
    glm::vec2 size{0.0f, 0.0f};      // size delta

    // Stretched over the whole parent.
    static Placement Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
    // Stretched over the parent, `inset` in from every edge.
    static Placement Inset(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }
    // A fixed size at `position` from the parent's point `anchor` (0..1 on each axis), pivot there too.
    static Placement At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // A fixed size centred at `position` from the parent's centre.
    static Placement Centred(glm::vec2 position, glm::vec2 size) { return At({0.5f, 0.5f}, position, size); }
    // `width` wide, centred across the parent, and as tall as the parent less `top` and `bottom`:
    // what must keep inside the screen whatever its shape (the canvas is at least 2048 x 1536:
    // wider on a wide screen, taller on a narrow one).
    static Placement Column(float width, float top, float bottom) {
        return {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, (bottom - top) * 0.5f}, {width, -(top + bottom)}};
    }
};

// Colours of the placeholder look.
struct Palette {
    static constexpr Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
    static constexpr Engine::Color Panel{0.11f, 0.16f, 0.30f, 1.0f};
    static constexpr Engine::Color PanelLight{0.20f, 0.28f, 0.48f, 1.0f};
    static constexpr Engine::Color Button{0.95f, 0.62f, 0.10f, 1.0f};
    static constexpr Engine::Color ButtonSecondary{0.09f, 0.36f, 0.77f, 1.0f};
    static constexpr Engine::Color Text{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color TextDark{0.08f, 0.08f, 0.12f, 1.0f};
    static constexpr Engine::Color Accent{0.78f, 0.84f, 0.02f, 1.0f};
    static constexpr Engine::Color Gold{0.96f, 0.77f, 0.19f, 1.0f};
    static constexpr Engine::Color Good{0.18f, 0.66f, 0.32f, 1.0f};
    // A picture or sprite shown in its own colours.
    static constexpr Engine::Color Untinted{1.0f, 1.0f, 1.0f, 1.0f};
};

// How far apart two opaque colours are for reading, 1 (the same) to 21 (black on white): the
// ratio of their relative luminances, each plus 0.05.
float ContrastRatio(const Engine::Color& a, const Engine::Color& b);
// Palette::Text or Palette::TextDark, whichever reads better on `background`.
const Engine::Color& TextColorOn(const Engine::Color& background);

// A generated picture (AssetPaths::Interface); none, logged, when it is missing. The plates and
// buttons come with the border they are drawn sliced by.
std::shared_ptr<Engine::Sprite> GeneratedSprite(Engine::Scene& scene, std::string_view path);

Engine::RectTransform& RectOf(Engine::SceneObject& object);
void Place(Engine::RectTransform& rect, const Placement& placement);

// An empty UI object under `parent` (none: a root).
Engine::SceneObject& Panel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           const Placement& placement);
// A panel with a coloured image (a raycast target, so it takes taps and blocks those below).
Engine::Image& ImagePanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                          const Placement& placement, const Engine::Color& color);
// A rounded plate: the generator's white panel tinted `color`, drawn sliced so its corners keep
// their size. Takes taps as ImagePanel does.
Engine::Image& Plate(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                     const Engine::Color& color);
// The picture at `path` (AssetPaths::Interface), tinted `tint`, keeping its aspect; takes no taps.
Engine::Image& Picture(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                       std::string_view path, const Engine::Color& tint = Palette::Untinted);
// A text that does not take taps.
Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                    const std::string& text, int fontSize = 48, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                    const Engine::Color& color = Palette::Text);
// The input button that goes back ("Cancel": Escape, a controller's B).
inline constexpr std::string_view BackShortcut = "Cancel";
// A button with a coloured face (the generator's white button, rounded, tinted by `face`; a round
// one when the button is about square) and, when `label` is not empty, a centred label child
// named "Label" in the text colour that reads on the face.
// One named as a way back or out ("Back", "Close", "CloseButton", "Cancel", "No", "ExitButton") is
// also pressed by the back key.
Engine::Button& ButtonPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                            const Placement& placement, const std::string& label, const Engine::Color& face = Palette::Button,
                            int fontSize = 48);
// A round button with the close cross on it ("Icon", in the colour that reads on the face); the
// back key presses it when its name is one of a way out.
Engine::Button& CloseButton(Engine::Scene& scene, Engine::Transform* parent, const Placement& placement,
                            const std::string& name = "Close", const Engine::Color& face = Palette::Button);
// The label of a ButtonPanel; none when it has none.
Engine::Text* ButtonLabel(const Engine::Button& button);

// The template at `path` built under `parent` and placed there (a piece another folder makes, such
// as an avatar); none, logged, when nothing is registered at the path.
Engine::SceneObject* Nested(Engine::Scene& scene, std::string_view path, Engine::Transform* parent, const Placement& placement);

// A view's root: stretched over its stack.
Engine::SceneObject& ViewRoot(Engine::Scene& scene, const std::string& name);

// Registers a template under `path` unless one is registered there already (tests register their
// variants first).
void RegisterIfMissing(Engine::ResourceStore& store, std::string_view path, Engine::Template::Builder builder);

} // namespace Zorvex::Project::UI::Build
