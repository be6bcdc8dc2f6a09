#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace Engine {

// A mesh bent by bones: figures and their clothes. Bones are the transforms the skin follows; the
// backend deforms the mesh, so the bounds here stay the mesh's own (a figure's pose may leave them).
class SkinnedMeshRenderer : public MeshRenderer {
public:
    Transform* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* bone) { _rootBone = bone; }
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

private:
    Ref<Transform> _rootBone;
    std::vector<Ref<Transform>> _bones;
};

} // namespace Engine
