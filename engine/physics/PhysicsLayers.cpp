/*
 * Keeps the layer name table and resolves names to numbers by linear search, the lowest layer
 * winning when names repeat.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine {

PhysicsLayers::PhysicsLayers() {
    _names[DefaultLayer] = "Default";
    _names[IgnoreRaycastLayer] = "IgnoreRaycast";
    _names[FieldLayer] = "Field";
    _names[ReceiverLayer] = "Receiver";
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match one, layer 1
    // after construction.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (_names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return layer >= 0 && layer < Count ? _names[static_cast<size_t>(layer)] : none;
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Log::Error(fmt::format("PhysicsLayers: no layer {} to name \"{}\"", layer, name));
        return;
    }
    _names[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    // An unknown name gives -1, which MaskOf turns into 0; "Default" and "Field" give 0x2001.
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

} // namespace Engine
