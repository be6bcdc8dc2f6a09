#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}

namespace Zorvex::Project {

// A defender who can disappear: dressed in his team's textures on the three see-through materials
// every such defender shares (jersey, helmet, skin), so one change of their alpha fades the whole
// defence; his renderers and his shadow switch off when he has vanished.
class InvisibleDefensePlayer : public Player {
public:
    static constexpr std::string_view JerseyMaterialPath = AssetPaths::Game::InvisibleDefense::InvisibleJerseyMaterial;
    static constexpr std::string_view HelmetMaterialPath = AssetPaths::Game::InvisibleDefense::InvisibleHelmetMaterial;
    static constexpr std::string_view SkinMaterialPath = AssetPaths::Game::InvisibleDefense::InvisibleSkinMaterial;
    static constexpr std::string_view ShadowName = "shadow_geo";

    InvisibleDefensePlayer();
    ~InvisibleDefensePlayer() override;

    // Raised once he wears the see-through materials.
    Engine::Event<void(InvisibleDefensePlayer*)> OnPlayerSetup;
    Engine::Event<void()> OnHitByRadar;

    // The base's dressing, then the see-through materials in place of his own, each taking the
    // main texture his own had.
    void SetupCharacter(const std::shared_ptr<Engine::Texture2D>& helmetTexture,
                        const std::shared_ptr<Engine::Texture2D>& jerseyTexture,
                        const std::shared_ptr<Engine::Texture2D>& skinTexture) override;
    using Character::SetupCharacter;

    void EnablePlayer(bool enabled);
    void EnableRenderer(bool enabled);
    void EnableShadow(bool enabled);
    bool IsRendererEnabled() const;
    void HitByRadar() { OnHitByRadar.Raise(); }

    Engine::SkinnedMeshRenderer* SkinnedMeshRenderer() const;
    // Jersey, helmet, skin; none before he is dressed.
    const std::shared_ptr<Engine::Material>& JerseyMaterial() const { return _materials[0]; }
    const std::shared_ptr<Engine::Material>& HelmetMaterial() const { return _materials[1]; }
    const std::shared_ptr<Engine::Material>& SkinMaterial() const { return _materials[2]; }
    std::vector<std::shared_ptr<Engine::Material>> Materials() const { return {_materials.begin(), _materials.end()}; }

    void OnCreate() override;

private:
    // The body and the model's parts that draw with its materials.
    void FindRenderers();
    Engine::SceneObject* Shadow() const;

    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;
    std::array<std::shared_ptr<Engine::Material>, 3> _materials;
};

} // namespace Zorvex::Project
