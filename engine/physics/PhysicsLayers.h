#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 collision layers by number, with a name table. A scene object's layer (SceneObject::Layer)
// selects which masks see its colliders; a mask has bit n set for layer n.
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int IgnoreRaycastLayer = 2;  // skipped by queries with the default mask
    static constexpr int FieldLayer = 13;         // the field surface
    static constexpr int ReceiverLayer = 14;      // what a tap on a pass receiver hits
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr uint32_t DefaultRaycastLayers = AllLayers & ~(1u << IgnoreRaycastLayer);

    PhysicsLayers();

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // "" for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    // Names (or, with "", unnames) a layer; out-of-range layers are refused with an error log.
    void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    static constexpr uint32_t MaskOf(int layer) {
        return layer >= 0 && layer < Count ? 1u << layer : 0u;
    }

private:
    std::array<std::string, Count> _names;
};

} // namespace Engine
