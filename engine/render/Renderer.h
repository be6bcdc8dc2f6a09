#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;

// Base of everything drawn: materials and bounds. Nothing is drawn yet.
//
// Materials: shared ones are assets that many renderers may hold. GetMaterial() / GetMaterials()
// give this renderer its own copy of a slot on first call (named "<name> (Instance)") and put the
// copy in the slot, so from then on the shared material of that slot is the copy; other renderers
// keep the original. Assigning shared materials drops the copies of the slots replaced.
class Renderer : public Component {
public:
    Renderer() = default;

    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    // The first slot; null when there are no materials.
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    // Replaces the first slot (or makes it).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return _materials; }
    // Copied into the renderer's own list, whose room is kept: switching back and forth between
    // two sets of the same length (a blink) allocates nothing.
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);

    // This renderer's own copy of the first slot; null (logged) when the slot is empty.
    const std::shared_ptr<Material>& GetMaterial();
    // Every slot as this renderer's own copy (empty slots stay empty).
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    bool OwnsMaterial(int slot) const;

    // Bounds in the object's own space; world bounds enclose them as the transform places them.
    const Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    Bounds WorldBounds() const;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Active, enabled, on a layer the camera draws and inside its frustum.
    bool IsVisibleTo(const Camera& camera) const;
    // Seen by any of the scene's enabled cameras.
    bool IsVisible() const;

private:
    bool MakeOwn(size_t slot);

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;  // per slot: the material is this renderer's copy
    Bounds _localBounds;
    int _sortingOrder = 0;
};

} // namespace Engine
