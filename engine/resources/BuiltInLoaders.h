#pragma once

#include <string>
#include <vector>

namespace Engine {

class ResourceStore;

// The asset types every store knows, registered through the same RegisterLoader later modules use.
// Extensions are tried in the order listed:
// - TextAsset: .bytes .db3 (none) .txt .json .xml .csv. Built binaries come first; a database's SQL
//   source (.sql) is never a text asset, so "Data/app_data" is the built database or nothing. A file
//   with no extension matches only a path whose name has no dot.
// - nlohmann::ordered_json (LoadJson): .json. A parse error logs the file and position.
// - Texture2D and Sprite: .png .jpg .jpeg. A sprite covers its whole texture, pivot at the centre,
//   and has a texture of its own, so it does not hold a cached Texture2D alive.
class BuiltInLoaders {
public:
    static const std::vector<std::string>& TextExtensions();
    static const std::vector<std::string>& JsonExtensions();
    static const std::vector<std::string>& ImageExtensions();

    // False (each refusal logged) when a built-in type could not be registered.
    [[nodiscard]] static bool RegisterAll(ResourceStore& store);
};

} // namespace Engine
