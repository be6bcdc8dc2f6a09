/*
 * Builds a text entry and a drop-down in the same way: a light image panel forms the face, the
 * control component is added to that same object, and its texts become inset children. The
 * component is then told which image and texts are its own. The references returned are to
 * components on scene objects, so the caller does not delete them.
 */
#include "game/ui/menus/templates/MenusBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zorvex::Project::UI::Build {

namespace {

constexpr Engine::Color FieldFace{0.93f, 0.94f, 0.97f, 1.0f};
constexpr Engine::Color PlaceholderText{0.45f, 0.47f, 0.55f, 1.0f};
constexpr float FieldInset = 16.0f;

} // namespace

Engine::InputField& InputFieldPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                    const Placement& placement, const std::string& placeholder, int fontSize) {
    Engine::Image& face = ImagePanel(scene, name, parent, placement, FieldFace);
    auto* field = face.GetSceneObject().AddComponent<Engine::InputField>();
    field->SetTargetGraphic(&face);
    // The hint and the typed text share one inset, font size and alignment, so typed text stands
    // exactly where the hint stood. Only the colours differ.
    Engine::Text& hint = Label(scene, "Placeholder", &face.GetTransform(), Placement::Inset(FieldInset), placeholder, fontSize,
                               Engine::TextAnchor::MiddleLeft, PlaceholderText);
    Engine::Text& text = Label(scene, "Text", &face.GetTransform(), Placement::Inset(FieldInset), "", fontSize,
                               Engine::TextAnchor::MiddleLeft, Palette::TextDark);
    field->SetPlaceholder(&hint);
    field->SetTextComponent(&text);
    return *field;
}

Engine::Dropdown& DropdownPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                                const Placement& placement, int fontSize) {
    Engine::Image& face = ImagePanel(scene, name, parent, placement, FieldFace);
    auto* dropdown = face.GetSceneObject().AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(&face);
    // The caption starts empty and no options are added here, so filling the list is left to
    // whoever receives the drop-down.
    Engine::Text& caption = Label(scene, "Label", &face.GetTransform(), Placement::Inset(FieldInset), "", fontSize,
                                  Engine::TextAnchor::MiddleLeft, Palette::TextDark);
    dropdown->SetCaptionText(&caption);
    return *dropdown;
}

} // namespace Zorvex::Project::UI::Build
