/*
 * Implements the building blocks the templates share. Panel creates and places an object,
 * ImagePanel adds a coloured image to it, and plates, pictures and buttons add a sprite and
 * settings on top. Sprites come from the resource store by way of GeneratedSprite, which also
 * gives them their slicing border. Text colours on buttons are worked out from the face colour.
 * The object names passed in carry meaning, since they decide the back shortcut and let a label be
 * found again.
 */
#include "game/ui/templates/UiBuild.h"

#include "engine/core/Log.h"
#include "engine/image/Sprite.h"
#include "game/data/constants/AssetPaths.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"

#include <cmath>

namespace Zorvex::Project::UI::Build {

// The cast is valid just for objects created with a RectTransform, as Panel does.
Engine::RectTransform& RectOf(Engine::SceneObject& object) {
    return static_cast<Engine::RectTransform&>(object.GetTransform());
}

// The size is a delta on the anchors' span. With both anchors at one point it is the size itself;
// stretched, it is added to the parent's, so Inset(8) stores -16 on each axis.
void Place(Engine::RectTransform& rect, const Placement& placement) {
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
}

Engine::SceneObject& Panel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                           const Placement& placement) {
    Engine::SceneObject& object = scene.CreateObject<Engine::RectTransform>(name, parent);
    Place(RectOf(object), placement);
    return object;
}

Engine::Image& ImagePanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                          const Placement& placement, const Engine::Color& color) {
    auto* image = Panel(scene, name, parent, placement).AddComponent<Engine::Image>();
    image->SetColor(color);
    return *image;
}

namespace {

// Turns an sRGB channel in 0..1 into linear light, since luminance has to be summed in linear
// values: 0.5 becomes about 0.21, while 0 and 1 stay as they are.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is left out, hence the header's
// "opaque".
float Luminance(const Engine::Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// The border each sliced piece of the generator is drawn with, in its pixels (left, bottom,
// right, top): the rounded corners and the button's shadow edge.
glm::vec4 BorderOf(std::string_view path) {
    using Ui = AssetPaths::Interface;
    if (path == Ui::Button || path == Ui::ButtonDim) return {80.0f, 80.0f, 80.0f, 72.0f};
    if (path == Ui::ButtonRound) return {72.0f, 80.0f, 72.0f, 72.0f};
    if (path == Ui::Panel || path == Ui::PanelDark) return glm::vec4(48.0f);
    // Zero stands for "not sliced", and GeneratedSprite then leaves the sprite alone.
    return glm::vec4(0.0f);
}

} // namespace

float ContrastRatio(const Engine::Color& a, const Engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // Taking the larger over the smaller makes the order of arguments irrelevant, and the 0.05
    // keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A tie goes to the light text. On Palette::Button white reaches about 2.2 and the dark text about
// 8.4, so the label is dark; on ButtonSecondary white wins with about 6.2 to 2.9.
const Engine::Color& TextColorOn(const Engine::Color& background) {
    return ContrastRatio(Palette::Text, background) >= ContrastRatio(Palette::TextDark, background) ? Palette::Text
                                                                                                     : Palette::TextDark;
}

std::shared_ptr<Engine::Sprite> GeneratedSprite(Engine::Scene& scene, std::string_view path) {
    std::shared_ptr<Engine::Sprite> sprite = scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(path);
    // Sets the border on the loaded sprite itself, and just when it has none, so a border that is
    // already there is kept. A missing sprite skips this and is returned as null.
    if (sprite && sprite->Border() == glm::vec4(0.0f)) {
        if (const glm::vec4 border = BorderOf(path); border != glm::vec4(0.0f)) sprite->SetBorder(border);
    }
    return sprite;
}

Engine::Image& Plate(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                     const Engine::Color& color) {
    Engine::Image& image = ImagePanel(scene, name, parent, placement, color);
    image.SetSprite(GeneratedSprite(scene, AssetPaths::Interface::Panel));
    image.SetType(Engine::Image::Type::Sliced);
    return image;
}

Engine::Image& Picture(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                       std::string_view path, const Engine::Color& tint) {
    Engine::Image& image = ImagePanel(scene, name, parent, placement, tint);
    image.SetSprite(GeneratedSprite(scene, path));
    image.SetPreserveAspect(true);
    // Keeps a picture laid over a button, such as CloseButton's icon, from taking the tap meant
    // for the face behind it.
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Placement& placement,
                    const std::string& text, int fontSize, Engine::TextAnchor alignment, const Engine::Color& color) {
    auto* label = Panel(scene, name, parent, placement).AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return *label;
}

namespace {

// Buttons that go back or dismiss answer the back key (Escape, a controller's B) too.
bool GoesBack(std::string_view name) {
    // The match is exact, including case: "Okay" and "Done" do not count.
    for (const std::string_view back : {"Back", "BackButton", "Close", "CloseButton", "Cancel", "No", "ExitButton"})
        if (name == back) return true;
    return false;
}

} // namespace

Engine::Button& ButtonPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                            const Placement& placement, const std::string& label, const Engine::Color& face, int fontSize) {
    Engine::Image& image = ImagePanel(scene, name, parent, placement, face);
    // The placement's size is the button's real size just when the anchors coincide. For a
    // stretched button it is a delta and says nothing about shape, so that case uses the long
    // sprite.
    const bool fixedSize = placement.anchorMin == placement.anchorMax;
    // Square means the sides differ by less than 30% of the longer one: 120 x 120 gives 0 < 36,
    // while 600 x 150 gives 450 against 180 and stays long.
    const bool square = fixedSize && std::abs(placement.size.x - placement.size.y) < 0.3f * std::max(placement.size.x, placement.size.y);
    image.SetSprite(GeneratedSprite(scene, square ? AssetPaths::Interface::ButtonRound : AssetPaths::Interface::Button));
    image.SetType(Engine::Image::Type::Sliced);
    auto* button = image.GetSceneObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(&image);
    if (GoesBack(name)) button->AddShortcut(BackShortcut);
    // ButtonLabel looks this child up by the name "Label", so the two must agree.
    if (!label.empty())
        Label(scene, "Label", &image.GetTransform(), Placement::Inset(8.0f), label, fontSize, Engine::TextAnchor::MiddleCenter,
              TextColorOn(face));
    return *button;
}

Engine::Button& CloseButton(Engine::Scene& scene, Engine::Transform* parent, const Placement& placement, const std::string& name,
                            const Engine::Color& face) {
    // The empty text means no "Label" child is made, so ButtonLabel returns null for a close
    // button.
    Engine::Button& button = ButtonPanel(scene, name, parent, placement, "", face);
    // Insets the cross by a quarter of the shorter side: a 120 button gets 30 on each edge and a
    // 60 x 60 icon. This needs a fixed-size placement, since a stretched one holds deltas.
    Picture(scene, "Icon", &button.GetTransform(), Placement::Inset(std::min(placement.size.x, placement.size.y) * 0.25f),
            AssetPaths::Interface::IconClose, TextColorOn(face));
    return button;
}

Engine::Text* ButtonLabel(const Engine::Button& button) {
    Engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->GetSceneObject().GetComponent<Engine::Text>() : nullptr;
}

Engine::SceneObject& ViewRoot(Engine::Scene& scene, const std::string& name) {
    return Panel(scene, name, nullptr, Placement::Fill());
}

Engine::SceneObject* Nested(Engine::Scene& scene, std::string_view path, Engine::Transform* parent, const Placement& placement) {
    const Engine::TemplatePtr source = Engine::Resources::LoadTemplate(path);
    // An unknown path and a failed instantiation both end in the null return below, so callers
    // must check the result.
    Engine::SceneObject* object = source ? scene.Instantiate(source, parent) : nullptr;
    if (!object) return nullptr;
    // Replaces the placement the template gave its own root, which must have a RectTransform for
    // RectOf.
    Place(RectOf(*object), placement);
    return object;
}

void RegisterIfMissing(Engine::ResourceStore& store, std::string_view path, Engine::Template::Builder builder) {
    if (store.FindTemplate(path)) return;
    // A failure is logged and not reported to the caller, so a run of registrations carries on
    // with the next one.
    if (!store.RegisterTemplate(path, std::move(builder))) Engine::Log::Error("Could not register the template " + std::string(path));
}

} // namespace Zorvex::Project::UI::Build
