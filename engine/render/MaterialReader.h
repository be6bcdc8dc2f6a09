#pragma once

#include "engine/render/Material.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class ResourceStore;

// Materials as small JSON files:
//   { "shader": "FX/xray_shader", "renderQueue": 3000,
//     "colors":   { "_Color": [1, 0.5, 0, 1] },          (r, g, b and an optional a, 0..1)
//     "floats":   { "_Glow": 0.25 },
//     "textures": { "_MainTex": "Textures/Ball" } }       (resource paths; "" or null: no texture)
// Only "shader" is required. Anything else malformed refuses the whole file, saying where.
class MaterialReader {
public:
    using TextureLookup = std::function<std::shared_ptr<Texture2D>(std::string_view path)>;

    MaterialReader() = delete;

    // None, with `error` set, when the file is refused. A texture path the lookup cannot find is
    // logged and leaves the property without a texture.
    static std::shared_ptr<Material> FromJson(std::span<const uint8_t> bytes, std::string name,
                                              const TextureLookup& textures, std::string& error);
    // Registers the Material loader (.json) with the store; textures come from the same store.
    [[nodiscard]] static bool Register(ResourceStore& store);
};

} // namespace Engine
