#pragma once

#include "engine/core/SceneService.h"
#include "engine/core/Template.h"
#include "engine/resources/LoadContext.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

// One scene's resources: registered templates, and assets read from files under the resource root
// through one loader per asset type, cached by (type, path) until unloaded.
//
// A path "A/B/Name" names the file A/B/Name<ext> under the root, trying the type's extensions in
// the order they were registered; the first regular file wins. The built-in types (see
// BuiltInLoaders.h) are registered by the constructor. An extension "" matches a file that has no
// extension at all. Every path is checked (ResourcePath) and the file it resolves to must lie
// inside the root once symlinks are followed.
//
// Missing resources answer none and are logged once per path and type. Assets are shared: every
// caller of Load gets the same object until it is unloaded.
class ResourceStore : public SceneService {
public:
    template <class T>
    using Handle = std::conditional_t<std::is_same_v<T, Template>, TemplatePtr, std::shared_ptr<T>>;
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const LoadContext&)>;
    template <class T>
    using Named = std::vector<std::pair<std::string, std::shared_ptr<T>>>;

    // Larger files are refused before they are read.
    static constexpr uintmax_t MAX_FILE_BYTES = uintmax_t{256} * 1024 * 1024;

    ResourceStore();
    ~ResourceStore() override;
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // The folder files are read from: the one set here, else $KORVO_RESOURCES_DIR, else the
    // build's resources/ folder. Changing it drops every cached asset; an empty path goes back
    // to the default.
    // Setting a root also turns the generated root off, so the store sees exactly that folder.
    void SetRoot(const std::filesystem::path& root);
    std::filesystem::path Root() const;
    static std::filesystem::path DefaultRoot();
    // Files made at build time (the packaged database) live in a second root, searched first;
    // empty when there is none.
    void SetGeneratedRoot(const std::filesystem::path& root) { _generatedRoot = root; }
    const std::filesystem::path& GeneratedRoot() const { return _generatedRoot; }
    static std::filesystem::path DefaultGeneratedRoot();

    // Templates live only in memory. Registering a taken path replaces it (logged).
    [[nodiscard]] bool RegisterTemplate(std::string_view path, Template::Builder builder);
    [[nodiscard]] bool UnregisterTemplate(std::string_view path);
    TemplatePtr LoadTemplate(std::string_view path);
    // The registration, without logging when there is none.
    TemplatePtr FindTemplate(std::string_view path) const;

    template <class T>
    Handle<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, Template>) {
            return LoadTemplate(path);
        } else {
            EnsureModuleLoaders<T>();
            return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
        }
    }
    std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view path);

    // Every T directly in `folder` (not below it), sorted by name. Files that fail to load are left
    // out (and logged); hidden files (".name") are skipped.
    template <class T>
    Named<T> LoadAll(std::string_view folder) {
        static_assert(!std::is_same_v<T, Template>, "templates are registered, not listed from a folder");
        EnsureModuleLoaders<T>();
        Named<T> out;
        for (auto& [name, asset] : LoadAllErased(std::type_index(typeid(T)), folder))
            out.emplace_back(std::move(name), std::static_pointer_cast<T>(std::move(asset)));
        return out;
    }

    // How many times the store has read a file (a load that found nothing cached), in all and by
    // resource path: what keeps what it uses loaded reads nothing again once it runs.
    int FilesRead() const { return _filesRead; }
    const std::map<std::string, int, std::less<>>& FileReadsByPath() const { return _fileReadsByPath; }

    // Drops the cached assets of every type at `path`; answers how many.
    int Unload(std::string_view path);
    // Drops every cached asset nobody else holds; answers how many.
    int UnloadUnused();

    // Adds or replaces the loader of T. `extensions` are tried in order: ".png", or "" for a file
    // without one. `typeName` names T in log lines (a demangled name when empty). Replacing a
    // loader drops T's cached assets.
    template <class T>
    [[nodiscard]] bool RegisterLoader(std::vector<std::string> extensions, Loader<T> loader, std::string typeName = {}) {
        static_assert(!std::is_same_v<T, Template>, "templates are registered with RegisterTemplate");
        static_assert(!std::is_const_v<T>, "register the plain type; assets are handed out shared");
        ErasedLoader erased;
        if (loader)
            erased = [load = std::move(loader)](const LoadContext& context) -> std::shared_ptr<void> {
                return load(context);
            };
        return AddLoader(std::type_index(typeid(T)), std::move(extensions), std::move(erased), std::move(typeName));
    }
    template <class T>
    bool HasLoader() const {
        return _loaders.contains(std::type_index(typeid(T)));
    }
    // A module that owns an asset type registers its loaders itself: it declares, beside the type,
    // `void RegisterResourceLoaders(ResourceStore&, const T*)` (found by argument-dependent lookup),
    // which runs the first time the store is asked for a T it has no loader for. The store itself
    // knows only the built-in types.
    template <class T>
    void EnsureModuleLoaders() {
        if constexpr (requires(ResourceStore& store, const T* tag) { RegisterResourceLoaders(store, tag); }) {
            if (!HasLoader<T>()) RegisterResourceLoaders(*this, static_cast<const T*>(nullptr));
        }
    }

    // A scene load lets go of the assets the old scene alone was holding.
    void OnSceneLoaded() override;

private:
    friend class ScopedTemplate;

    using ErasedLoader = std::function<std::shared_ptr<void>(const LoadContext&)>;
    struct LoaderEntry {
        std::string typeName;
        std::vector<std::string> extensions;
        ErasedLoader load;
    };
    enum class Lookup { Found, Missing, Refused };

    bool AddLoader(std::type_index type, std::vector<std::string> extensions, ErasedLoader load, std::string typeName);
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    std::vector<std::pair<std::string, std::shared_ptr<void>>> LoadAllErased(std::type_index type,
                                                                              std::string_view folder);
    const LoaderEntry* FindLoader(std::type_index type, std::string_view path) const;
    Lookup Resolve(std::string_view path, const LoaderEntry& loader, std::filesystem::path& file) const;
    std::shared_ptr<void> ReadAndLoad(std::string_view path, const LoaderEntry& loader,
                                      const std::filesystem::path& file) const;
    bool IsInsideRoot(const std::filesystem::path& file, std::string_view path) const;
    bool IsInside(const std::filesystem::path& root, const std::filesystem::path& file, std::string_view path) const;
    // Puts back a registration (or its absence) without logging a replacement.
    void RestoreTemplate(const std::string& path, TemplatePtr previous);

    std::optional<std::filesystem::path> _root;
    std::filesystem::path _generatedRoot = DefaultGeneratedRoot();
    std::map<std::type_index, LoaderEntry> _loaders;
    // Looked up by (type, path view), so finding a loaded asset makes no key string.
    struct CacheKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, CacheKeyLess> _cache;
    std::map<std::string, TemplatePtr, std::less<>> _templates;
    int _filesRead = 0;
    std::map<std::string, int, std::less<>> _fileReadsByPath;
};

} // namespace Engine
