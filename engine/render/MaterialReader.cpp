/*
 * Turns JSON text into a Material and registers that conversion as the store's loader for
 * materials. FromJson checks the root, the shader and the queue first, then copies the three
 * optional sections, and any malformed value makes it return null with an error text. Textures are
 * fetched through a callback, which the registered loader points back at its own store.
 */
#include "engine/render/MaterialReader.h"

#include "engine/core/Log.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/ResourceStore.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The type is tested first because get<double> throws on a value that is not a number, such as a
// string.
bool IsFiniteNumber(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

std::optional<Color> ReadColor(const Json& value) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
    // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque colour (1, 0.5, 0, 1).
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!IsFiniteNumber(value[i])) return std::nullopt;
        channels[i] = value[i].get<float>();
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Null means either that the section is absent, with `error` untouched, or that it is no object,
// with `error` set; FromJson tells the two apart at its end. The pointer leads into `root`, which
// must outlive it.
const Json* Section(const Json& root, const char* key, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) error = fmt::format("\"{}\" must be an object", key);
    return it->is_object() ? &*it : nullptr;
}

} // namespace

// `error` must be empty on entry, because the last check takes any text in it as a refusal.
std::shared_ptr<Material> MaterialReader::FromJson(std::span<const uint8_t> bytes, std::string name,
                                                   const TextureLookup& textures, std::string& error) {
    JsonText::Failure failure;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<Json> parsed = JsonText::TryParse<Json>(text, failure);
    if (!parsed) {
        error = failure.Describe();
        return nullptr;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        error = "a material is a JSON object";
        return nullptr;
    }
    const auto shader = root.find("shader");
    if (shader == root.end() || !shader->is_string() || shader->get<std::string>().empty()) {
        error = "\"shader\" must be a non-empty string";
        return nullptr;
    }
    // `name` is moved from here, so later messages read it back from the material.
    auto material = std::make_shared<Material>(std::move(name), shader->get<std::string>());

    if (const auto queue = root.find("renderQueue"); queue != root.end()) {
        // A number written as 3000.0 is a float and is refused. The range is tested on 64 bits
        // before narrowing to int, so 4294967296 is refused instead of wrapping to 0.
        if (!queue->is_number_integer() || queue->get<int64_t>() < 0 ||
            queue->get<int64_t>() > Material::MAX_RENDER_QUEUE) {
            error = fmt::format("\"renderQueue\" must be a whole number in 0..{}", Material::MAX_RENDER_QUEUE);
            return nullptr;
        }
        material->SetRenderQueue(queue->get<int>());
    }
    if (const Json* colors = Section(root, "colors", error)) {
        for (const auto& [key, value] : colors->items()) {
            const std::optional<Color> color = ReadColor(value);
            if (!color) {
                error = fmt::format("colour \"{}\" must be 3 or 4 numbers", key);
                // Returning here drops the partly filled material, so the caller sees a complete
                // one or none.
                return nullptr;
            }
            material->SetColor(key, *color);
        }
    }
    if (const Json* floats = Section(root, "floats", error)) {
        for (const auto& [key, value] : floats->items()) {
            if (!IsFiniteNumber(value)) {
                error = fmt::format("float \"{}\" must be a finite number", key);
                return nullptr;
            }
            material->SetFloat(key, value.get<float>());
        }
    }
    if (const Json* maps = Section(root, "textures", error)) {
        for (const auto& [key, value] : maps->items()) {
            if (!value.is_string() && !value.is_null()) {
                error = fmt::format("texture \"{}\" must be a resource path or null", key);
                return nullptr;
            }
            std::shared_ptr<Texture2D> texture;
            // Null and an empty string both give an empty path, which skips the lookup. The
            // property is still set below, so HasProperty reports it.
            const std::string path = value.is_string() ? value.get<std::string>() : std::string();
            if (!path.empty() && textures) {
                texture = textures(path);
                // A missing texture is only a warning and does not touch `error`, so the material
                // still loads.
                if (!texture)
                    Log::Warning(fmt::format("Material '{}': texture \"{}\" not found for {}", material->Name(),
                                             path, key));
            }
            material->SetTexture(key, std::move(texture));
        }
    }
    // Catches a section that was not an object: Section set `error` but its null looked like an
    // absent section, so reading went on.
    if (!error.empty()) return nullptr;
    return material;
}

bool MaterialReader::Register(ResourceStore& store) {
    // A Material loader already in the store is kept, so registering again changes nothing and
    // still succeeds.
    if (store.HasLoader<Material>()) return true;
    // The store owns its loaders, so the loader may hold on to it.
    ResourceStore* owner = &store;
    return store.RegisterLoader<Material>(
        {".json"},
        [owner](const LoadContext& context) -> std::shared_ptr<Material> {
            std::string error;
            auto material = FromJson(
                context.bytes, std::string(context.Name()),
                [owner](std::string_view path) { return owner->Load<Texture2D>(path); }, error);
            if (!material) Log::Error(fmt::format("Material {}: {}", context.file.string(), error));
            return material;
        },
        "Material");
}

// A refusal is logged by the store; the load that asked then finds no loader and says so.
void RegisterResourceLoaders(ResourceStore& store, const Material*) { (void)MaterialReader::Register(store); }

} // namespace Engine
