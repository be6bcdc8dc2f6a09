#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class SkinnedMeshRenderer;
class Texture2D;
}

namespace Zorvex::Project {

// Dresses a menu figure in the selected team's uniform.
class PlayerUniform : public Engine::Component {
public:
    void SetRenderer(Engine::SkinnedMeshRenderer* renderer);
    Engine::SkinnedMeshRenderer* Renderer() const;
    const std::shared_ptr<Engine::Texture2D>& SkinTexture() const { return _skinTexture; }
    const std::shared_ptr<Engine::Texture2D>& TeamTexture() const { return _teamTexture; }

    // Materials 0 and 1 take the team texture, material 2 a random skin.
    void Refresh();

    void OnStart() override;

private:
    // The selected team's abbreviation; the first club's, logged, when none is selected.
    static std::string TeamToWear();

    Engine::Ref<Engine::SkinnedMeshRenderer> _renderer;
    std::shared_ptr<Engine::Texture2D> _skinTexture;
    std::shared_ptr<Engine::Texture2D> _teamTexture;
};

} // namespace Zorvex::Project
