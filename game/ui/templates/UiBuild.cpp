#include "game/ui/templates/UiBuild.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Project::UI::Build {

Engine::RectTransform& RectOf(Engine::SceneObject& object) {
    return static_cast<Engine::RectTransform&>(object.GetTransform());
}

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
    for (const std::string_view back : {"Back", "BackButton", "Close", "CloseButton", "Cancel", "No", "ExitButton"})
        if (name == back) return true;
    return false;
}

} // namespace

Engine::Button& ButtonPanel(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                            const Placement& placement, const std::string& label, const Engine::Color& face, int fontSize) {
    Engine::Image& image = ImagePanel(scene, name, parent, placement, face);
    auto* button = image.GetSceneObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(&image);
    if (GoesBack(name)) button->AddShortcut(BackShortcut);
    if (!label.empty())
        Label(scene, "Label", &image.GetTransform(), Placement::Inset(8.0f), label, fontSize, Engine::TextAnchor::MiddleCenter,
              Palette::TextDark);
    return *button;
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
    Engine::SceneObject* object = source ? scene.Instantiate(source, parent) : nullptr;
    if (!object) return nullptr;
    Place(RectOf(*object), placement);
    return object;
}

void RegisterIfMissing(Engine::ResourceStore& store, std::string_view path, Engine::Template::Builder builder) {
    if (store.FindTemplate(path)) return;
    if (!store.RegisterTemplate(path, std::move(builder))) Engine::Log::Error("Could not register the template " + std::string(path));
}

} // namespace Zorvex::Project::UI::Build
