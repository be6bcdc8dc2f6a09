/*
 * Manages material slots and tests visibility. Each slot has a flag in a parallel list telling
 * whether its material is this renderer's copy, so every change to the materials must keep both
 * lists the same length. Visibility combines the component's state, the object's layer and a world
 * box computed anew from the local bounds on each call.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRegistry.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace Engine {

namespace {
// Getters return references, so the null result needs an object that outlives the call.
const std::shared_ptr<Material> NO_MATERIAL;
}

const std::shared_ptr<Material>& Renderer::GetSharedMaterial() const {
    return _materials.empty() ? NO_MATERIAL : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
        _owned.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _owned.front() = false;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    _materials = materials;
    _owned.assign(_materials.size(), false);
}

// True when the slot ends up holding an own copy, false when it is empty. The slot must be in
// range; both callers see to that.
bool Renderer::MakeOwn(size_t slot) {
    // Copying once keeps changes made through an earlier GetMaterial call.
    if (_owned[slot]) return true;
    const std::shared_ptr<Material>& shared = _materials[slot];
    if (!shared) return false;
    auto copy = std::make_shared<Material>(*shared);
    // The reference points into the slot, so the original's name has to be read before the copy
    // replaces it.
    copy->SetName(shared->Name() + " (Instance)");
    _materials[slot] = std::move(copy);
    _owned[slot] = true;
    return true;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (_materials.empty() || !MakeOwn(0)) {
        Log::Warning(fmt::format("Renderer on '{}': GetMaterial found no material", GetSceneObject().Name()));
        return NO_MATERIAL;
    }
    return _materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < _materials.size(); ++i) MakeOwn(i);
    return _materials;
}

bool Renderer::OwnsMaterial(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < _owned.size() && _owned[static_cast<size_t>(slot)];
}

Bounds Renderer::WorldBounds() const {
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    const glm::vec3 c = _localBounds.center, e = _localBounds.extents;
    glm::vec3 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: i = 5 gives +x, -y, +z. All eight corners are needed
        // because rotation can make any of them the outermost.
        const glm::vec3 corner = c + glm::vec3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1.0f));
        // The first corner seeds the box; starting from zero would stretch it to the world origin.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsActiveAndEnabled() && camera.SeesLayer(GetSceneObject().Layer()) && camera.IsVisible(WorldBounds());
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    for (const Camera* camera : GetSceneObject().GetScene().Service<CameraRegistry>().Cameras())
        if (camera->IsActiveAndEnabled() && IsVisibleTo(*camera)) return true;
    return false;
}

} // namespace Engine
