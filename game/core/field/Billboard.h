#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class Image;
}

namespace Zorvex::Project {

// A stadium billboard on a world-space canvas: the player's team logo on its background colour.
class Billboard final : public Engine::Component {
public:
    void SetImages(Engine::Image* background, std::vector<Engine::Image*> logos);
    // Nothing without logo images or for an unknown team; a missing logo keeps the pictures.
    void SetTeam(std::string_view teamAbbreviation);

    Engine::Image* Background() const;
    const std::vector<Engine::Ref<Engine::Image>>& Logos() const { return _logos; }

    void OnCreate() override;

private:
    Engine::Ref<Engine::Image> _background;
    std::vector<Engine::Ref<Engine::Image>> _logos;
};

} // namespace Zorvex::Project
