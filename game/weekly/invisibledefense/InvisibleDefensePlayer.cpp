/*
 * Dresses a defender in the shared see-through materials and switches his visible parts on and
 * off. FindRenderers collects the model's renderers, SetupCharacter swaps their materials and then
 * raises OnPlayerSetup, through which the play's logic obtains the materials to fade. EnablePlayer
 * later acts on the same renderer list and on the shadow, which is handled as a separate object.
 */
#include "game/weekly/invisibledefense/InvisibleDefensePlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Project {

InvisibleDefensePlayer::InvisibleDefensePlayer() = default;
InvisibleDefensePlayer::~InvisibleDefensePlayer() = default;

void InvisibleDefensePlayer::OnCreate() {
    Player::OnCreate();
    FindRenderers();
}

// Starts from the visual mesh, or from the skinned mesh's own object when there is none. With
// neither, the list stays empty and SetupCharacter searches once more.
void InvisibleDefensePlayer::FindRenderers() {
    _skinnedMeshRenderer = FindSkinnedMesh();
    _renderers.clear();
    Engine::SceneObject* model = VisualMesh();
    if (!model) model = _skinnedMeshRenderer ? &_skinnedMeshRenderer->GetSceneObject() : nullptr;
    if (!model) return;
    std::vector<Engine::MeshRenderer*> found;
    model->GetComponentsInChildren(found, true);
    for (Engine::MeshRenderer* renderer : found) _renderers.emplace_back(renderer);
}

Engine::SkinnedMeshRenderer* InvisibleDefensePlayer::SkinnedMeshRenderer() const { return _skinnedMeshRenderer.Get(); }

void InvisibleDefensePlayer::SetupCharacter(const std::shared_ptr<Engine::Texture2D>& helmetTexture,
                                            const std::shared_ptr<Engine::Texture2D>& jerseyTexture,
                                            const std::shared_ptr<Engine::Texture2D>& skinTexture) {
    Player::SetupCharacter(helmetTexture, jerseyTexture, skinTexture);
    if (_renderers.empty()) FindRenderers();
    Engine::SkinnedMeshRenderer* body = _skinnedMeshRenderer.Get();
    // The loops below read three body slots without checking the size of the list, so a body with
    // fewer keeps the materials the base gave him.
    if (!body || body->MaterialCount() < 3) return;
    // The order must match the body's slots and the accessors: jersey 0, helmet 1, skin 2.
    const std::array<std::string_view, 3> paths{JerseyMaterialPath, HelmetMaterialPath, SkinMaterialPath};
    std::array<std::shared_ptr<Engine::Material>, 3> seeThrough;
    for (size_t i = 0; i < paths.size(); ++i) {
        seeThrough[i] = Engine::Resources::Load<Engine::Material>(paths[i]);
        // All three are loaded before anything is changed, so one missing material leaves him
        // wholly in his own and OnPlayerSetup is not raised.
        if (!seeThrough[i]) return;
    }
    // What each renderer of the model drew with becomes its see-through counterpart: the body's
    // three slots, and the helmet and face parts that share the body's materials.
    const std::vector<std::shared_ptr<Engine::Material>> own = body->GetSharedMaterials();
    // A slot that already holds its see-through material is skipped, as its texture is already in
    // place. The texture is written to the shared material, so it shows on every defender wearing
    // it.
    for (size_t i = 0; i < seeThrough.size(); ++i)
        if (own[i] && own[i] != seeThrough[i]) seeThrough[i]->SetMainTexture(own[i]->MainTexture());
    // Materials are matched by identity, not by slot number: a helmet part whose only material is
    // the body's slot 1 gets the see-through helmet material. Materials the body does not use stay
    // as they are.
    for (const Engine::Ref<Engine::MeshRenderer>& ref : _renderers) {
        Engine::MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        std::vector<std::shared_ptr<Engine::Material>> materials = renderer->GetSharedMaterials();
        for (std::shared_ptr<Engine::Material>& material : materials)
            for (size_t i = 0; i < own.size() && i < seeThrough.size(); ++i)
                if (material == own[i]) material = seeThrough[i];
        renderer->SetSharedMaterials(std::move(materials));
    }
    // Stored before the event is raised, because the logic's handler reads Materials() at once.
    _materials = seeThrough;
    OnPlayerSetup.Raise(this);
}

// The base's shadow comes first; a child called ShadowName is the fallback, and null means there
// is nothing to switch.
Engine::SceneObject* InvisibleDefensePlayer::Shadow() const {
    if (Engine::SceneObject* shadow = playerShadow()) return shadow;
    Engine::Transform* named = GetTransform().Find(ShadowName);
    return named ? &named->GetSceneObject() : nullptr;
}

void InvisibleDefensePlayer::EnablePlayer(bool enabled) {
    EnableRenderer(enabled);
    EnableShadow(enabled);
}

void InvisibleDefensePlayer::EnableRenderer(bool enabled) {
    for (const Engine::Ref<Engine::MeshRenderer>& ref : _renderers)
        if (Engine::MeshRenderer* renderer = ref.Get()) renderer->SetEnabled(enabled);
}

// Judges by the body alone; without a body the answer is false.
bool InvisibleDefensePlayer::IsRendererEnabled() const {
    const Engine::SkinnedMeshRenderer* body = _skinnedMeshRenderer.Get();
    return body && body->IsEnabled();
}

void InvisibleDefensePlayer::EnableShadow(bool enabled) {
    if (Engine::SceneObject* shadow = Shadow()) shadow->SetActive(enabled);
}

} // namespace Zorvex::Project
