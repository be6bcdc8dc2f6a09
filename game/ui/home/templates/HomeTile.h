#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/templates/UiBuild.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace Zorvex::Project::UI::HomeBuilders {

// The home screen's tiles are this big; the screen lays them out in a row.
inline constexpr glm::vec2 TileSize{440.0f, 700.0f};

// A home-screen tile: its face is the button, its picture (none when `picture` is empty) fills its
// top, its title sits at the bottom in the colour that reads on the face; the grid item TTile (a
// GridControlItem) is on the button's object.
template <class TTile>
TTile& Tile(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const Build::Placement& placement,
            const std::string& title, const Engine::Color& face, std::string_view picture = {}) {
    Engine::Button& button = Build::ButtonPanel(scene, name, parent, placement, "", face);
    if (!picture.empty())
        Build::Picture(scene, "Picture", &button.GetTransform(), Build::Placement::At({0.5f, 1.0f}, {0, -36}, {380, 380}), picture);
    Engine::Text& label = Build::Label(scene, "Title", &button.GetTransform(), Build::Placement::At({0.5f, 0.0f}, {0, 50}, {400, 190}),
                                       title, 56, Engine::TextAnchor::MiddleCenter, Build::TextColorOn(face));
    auto* tile = button.GetSceneObject().AddComponent<TTile>();
    tile->SetSelectableElement(&button);
    tile->SetDescriptionText(&label);
    tile->SetBackgroundImageElement(dynamic_cast<Engine::Image*>(button.TargetGraphic()));
    return *tile;
}

} // namespace Zorvex::Project::UI::HomeBuilders
