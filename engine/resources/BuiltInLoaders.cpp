/*
 * Supplies the loader functions for text, JSON, textures and sprites and registers them with a
 * store. A loader turns the borrowed bytes of a LoadContext into a shared asset, and answers null
 * when the bytes cannot be read as its type.
 */
#include "engine/resources/BuiltInLoaders.h"

#include "engine/core/Log.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/JsonText.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TextAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

std::shared_ptr<TextAsset> LoadText(const LoadContext& context) {
    // The bytes are copied because the context lends them only for the length of the call.
    return std::make_shared<TextAsset>(std::string(context.Name()),
                                       std::vector<uint8_t>(context.bytes.begin(), context.bytes.end()));
}

std::shared_ptr<nlohmann::ordered_json> LoadJsonDocument(const LoadContext& context) {
    JsonText::Failure failure;
    auto json = JsonText::TryParse<nlohmann::ordered_json>(
        std::string_view(reinterpret_cast<const char*>(context.bytes.data()), context.bytes.size()), failure);
    // The parse position is known only here, so it is logged here before null tells the caller of
    // the failure.
    if (!json) {
        Log::Error(fmt::format("JSON parse error in {} at {}", context.file.string(), failure.Describe()));
        return nullptr;
    }
    return std::make_shared<nlohmann::ordered_json>(std::move(*json));
}

std::shared_ptr<Texture2D> LoadTexture(const LoadContext& context) {
    auto texture = std::make_shared<Texture2D>(1, 1, std::string(context.Name()));
    if (!texture->LoadImage(context.bytes)) return nullptr;
    return texture;
}

std::shared_ptr<Sprite> LoadSprite(const LoadContext& context) {
    // Calling the loader function directly, not the store, is what gives the sprite its own
    // uncached texture.
    auto texture = LoadTexture(context);
    if (!texture) return nullptr;
    auto sprite = Sprite::CreateWhole(std::move(texture));
    if (sprite) sprite->SetName(std::string(context.Name()));
    return sprite;
}

} // namespace

const std::vector<std::string>& BuiltInLoaders::TextExtensions() {
    // The empty entry stands for a file without an extension and is tried third, ahead of the
    // source text forms.
    static const std::vector<std::string> extensions{".bytes", ".db3", "", ".txt", ".json", ".xml", ".csv"};
    return extensions;
}

const std::vector<std::string>& BuiltInLoaders::JsonExtensions() {
    static const std::vector<std::string> extensions{".json"};
    return extensions;
}

const std::vector<std::string>& BuiltInLoaders::ImageExtensions() {
    static const std::vector<std::string> extensions{".png", ".jpg", ".jpeg"};
    return extensions;
}

bool BuiltInLoaders::RegisterAll(ResourceStore& store) {
    bool registered = store.RegisterLoader<TextAsset>(TextExtensions(), LoadText, "TextAsset");
    // The call stands before the && so that an earlier refusal does not skip the registrations
    // after it.
    registered = store.RegisterLoader<nlohmann::ordered_json>(JsonExtensions(), LoadJsonDocument, "JSON") && registered;
    registered = store.RegisterLoader<Texture2D>(ImageExtensions(), LoadTexture, "Texture2D") && registered;
    registered = store.RegisterLoader<Sprite>(ImageExtensions(), LoadSprite, "Sprite") && registered;
    return registered;
}

} // namespace Engine
