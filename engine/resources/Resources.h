/*
 * Gives code with no store at hand static access to the active scene's resources. Every call goes
 * through Store(), so what is registered, cached or configured belongs to that one scene's store
 * and not to this class. The typed calls are templates defined here, while the rest are defined
 * out of line.
 */
#pragma once

#include "engine/resources/ResourceStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The active scene's ResourceStore, called statically as game code does: Resources::Load<Sprite>(...).
class Resources {
public:
    // Nothing to instantiate: there are only static members.
    Resources() = delete;

    // Made on first use; throws std::logic_error when no scene exists.
    static ResourceStore& Store();

    template <class T>
    static ResourceStore::Handle<T> Load(std::string_view path) {
        return Store().Load<T>(path);
    }
    template <class T>
    static ResourceStore::Named<T> LoadAll(std::string_view folder) {
        return Store().LoadAll<T>(folder);
    }
    template <class T>
    [[nodiscard]] static bool RegisterLoader(std::vector<std::string> extensions, ResourceStore::Loader<T> loader,
                               std::string typeName = {}) {
        return Store().RegisterLoader<T>(std::move(extensions), std::move(loader), std::move(typeName));
    }

    static TemplatePtr LoadTemplate(std::string_view path);
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view path);
    [[nodiscard]] static bool RegisterTemplate(std::string_view path, Template::Builder builder);
    // Unlike the store's own method, this one lets the caller ignore the answer without a warning.
    static bool UnregisterTemplate(std::string_view path);
    static int Unload(std::string_view path);
    static int UnloadUnused();
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();
};

} // namespace Engine
