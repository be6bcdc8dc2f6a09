#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/vec2.hpp>

#include <string>

namespace Zorvex::Project::UI::HomeBuilders {

// The home screen's tiles are this big; the screen lays them out in a row.
inline constexpr glm::vec2 TileSize{440.0f, 700.0f};

// A home-screen tile: its face is the button, its title sits at the bottom; the grid item TTile
// (a GridControlItem) is on the button's object.
template <class TTile>
TTile& Tile(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Build::Placement& placement,
            const std::string& title, const Engine::Color& face) {
    Engine::Button& button = Build::ButtonPanel(scene, name, parent, placement, "", face);
    Engine::Text& label = Build::Label(scene, "Title", &button.GetTransform(), Build::Placement::At({0.5f, 0.0f}, {0, 40}, {400, 150}),
                                       title, 56, Engine::TextAnchor::MiddleCenter, Build::Palette::TextDark);
    auto* tile = button.GetSceneObject().AddComponent<TTile>();
    tile->SetSelectableElement(&button);
    tile->SetDescriptionText(&label);
    tile->SetBackgroundImageElement(dynamic_cast<Engine::Image*>(button.TargetGraphic()));
    return *tile;
}

} // namespace Zorvex::Project::UI::HomeBuilders
