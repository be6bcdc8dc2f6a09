#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

// Draws a mesh with its materials, one slot per sub-mesh. Its local bounds follow the mesh.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Takes the mesh's bounds again after its geometry changed.
    void RefreshBounds();

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine
