/*
 * Swapping the mesh retakes the local bounds at once; a null mesh gives default bounds.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    RefreshBounds();
}

void MeshRenderer::RefreshBounds() { SetLocalBounds(_mesh ? _mesh->GetBounds() : Bounds()); }

} // namespace Engine
