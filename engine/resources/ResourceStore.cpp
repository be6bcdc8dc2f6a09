/*
 * Turns resource paths into shared assets. A load checks the path, finds the loader for the asset
 * type, looks in the cache, and otherwise resolves a file, reads it whole and runs the loader on
 * the bytes. Cache entries are keyed by type and path together, so one path may be held as several
 * types. Templates live in a separate map and come from registered builders, not files. Failures
 * are logged and reach the caller as null, false or an empty list.
 */
#include "engine/resources/ResourceStore.h"

#include "engine/core/Log.h"
#include "engine/resources/BuiltInLoaders.h"
#include "engine/resources/ResourcePath.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

#ifndef KORVO_RESOURCES_DIR
#define KORVO_RESOURCES_DIR "resources"
#endif

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string DemangledName(const std::type_index& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// True means the path was refused and logged, so callers return at once.
bool RefuseIfBad(std::string_view path) {
    const std::string_view problem = ResourcePath::Problem(path);
    if (problem.empty()) return false;
    Log::Error(fmt::format("Refused resource path {}: {}", ResourcePath::Printable(path), problem));
    return true;
}

bool IsExtensionAllowed(std::string_view extension) {
    if (extension.empty()) return true;
    // A lone "." is too short to be an extension. Separators are refused below because the
    // extension is appended to the path and could otherwise lead into another folder.
    if (extension.size() < 2 || extension.front() != '.') return false;
    return std::none_of(extension.begin(), extension.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

bool IsRegularFile(const fs::path& file) {
    // With an error code, a file that is absent or cannot be examined counts as not regular
    // instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(file, ec);  // follows symlinks; a checked target is required later
}

bool HasNoExtension(std::string_view fileName) { return fs::path(fileName).extension().empty(); }

// A path without a trailing empty element, so component-wise prefix tests work.
fs::path Trimmed(fs::path path) {
    // "data/" iterates as "data" and an empty element, and that last element would match nothing
    // inside the folder.
    if (!path.empty() && path.filename().empty()) path = path.parent_path();
    return path;
}

// Compares whole components, so "/res-old/a" does not count as inside "/res" as it would by plain
// text.
bool StartsWith(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

// The stem `fileName` offers for an extension, if it has it.
std::optional<std::string> StemFor(const std::string& fileName, const std::string& extension) {
    if (extension.empty()) {
        if (HasNoExtension(fileName)) return fileName;
        return std::nullopt;
    }
    // The strict comparison keeps a file named just ".json" from offering an empty stem.
    if (fileName.size() > extension.size() && fileName.ends_with(extension))
        return fileName.substr(0, fileName.size() - extension.size());
    return std::nullopt;
}

bool ReadWhole(const fs::path& file, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > ResourceStore::MAX_FILE_BYTES) {
        error = fmt::format("{} bytes is over the {} byte limit", size, ResourceStore::MAX_FILE_BYTES);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives fewer bytes; it is reported, not passed on
    // half read.
    if (static_cast<uintmax_t>(in.gcount()) != size) {
        error = fmt::format("read {} of {} bytes", in.gcount(), size);
        return false;
    }
    return true;
}

} // namespace

ResourceStore::ResourceStore() {
    // A failed registration is logged and the store stays usable for the types that did register.
    if (!BuiltInLoaders::RegisterAll(*this)) Log::Error("ResourceStore: some built-in asset types cannot be loaded");
}

ResourceStore::~ResourceStore() = default;

// ---- root ----

void ResourceStore::SetRoot(const fs::path& root) {
    // Cache keys do not hold the root, so assets from the old folder would answer for the new one.
    // The generated root is dropped as well and has to be set again after this call.
    _cache.clear();
    _generatedRoot.clear();
    if (root.empty()) {
        _root.reset();
        Log::Info(fmt::format("Resource root back to the default: {}", DefaultRoot().string()));
        return;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    // Made absolute so that a later change of working directory does not move the root; if that
    // fails the path is kept as given.
    _root = ec ? root : absolute;
    if (!fs::is_directory(*_root, ec))
        Log::Warning(fmt::format("Resource root {} is not a folder; nothing will be found there", _root->string()));
}

fs::path ResourceStore::Root() const { return _root ? *_root : DefaultRoot(); }

fs::path ResourceStore::DefaultRoot() {
    // The environment comes before the built-in value, and a variable set to nothing counts as
    // unset.
    if (const char* fromEnvironment = std::getenv("KORVO_RESOURCES_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return KORVO_RESOURCES_DIR;
}

fs::path ResourceStore::DefaultGeneratedRoot() {
    if (const char* fromEnvironment = std::getenv("KORVO_GENERATED_RESOURCES_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
#ifdef KORVO_GENERATED_RESOURCES_DIR
    return KORVO_GENERATED_RESOURCES_DIR;
#else
    return {};
#endif
}

// ---- templates ----

bool ResourceStore::RegisterTemplate(std::string_view path, Template::Builder builder) {
    if (RefuseIfBad(path)) return false;
    if (!builder) {
        Log::Error(fmt::format("Template {} has no builder; not registered", ResourcePath::Printable(path)));
        return false;
    }
    // Templates are shared and const, so a holder of the old one keeps it intact when the map
    // entry is replaced.
    auto made = std::make_shared<const Template>(Template{std::string(path), std::move(builder)});
    const auto it = _templates.find(path);
    if (it != _templates.end()) {
        it->second = std::move(made);
        Log::Info(fmt::format("Template {} replaced", ResourcePath::Printable(path)));
    } else {
        _templates.emplace(std::string(path), std::move(made));
    }
    return true;
}

bool ResourceStore::UnregisterTemplate(std::string_view path) {
    if (RefuseIfBad(path)) return false;
    const auto it = _templates.find(path);
    if (it == _templates.end()) {
        Log::Warning(fmt::format("Template {} is not registered; nothing to unregister", ResourcePath::Printable(path)));
        return false;
    }
    _templates.erase(it);
    return true;
}

TemplatePtr ResourceStore::LoadTemplate(std::string_view path) {
    if (RefuseIfBad(path)) return nullptr;
    if (TemplatePtr found = FindTemplate(path)) return found;
    // The key holds the path, so each missing template has a warning of its own.
    Log::Once(LogLevel::Warning, fmt::format("resources/missing/Template/{}", path),
              fmt::format("Resource not found: {} (Template)", path));
    return nullptr;
}

TemplatePtr ResourceStore::FindTemplate(std::string_view path) const {
    const auto it = _templates.find(path);
    return it == _templates.end() ? nullptr : it->second;
}

void ResourceStore::RestoreTemplate(const std::string& path, TemplatePtr previous) {
    // Null means the path had no template before, so putting the earlier state back means removing
    // the entry.
    if (previous) {
        _templates[path] = std::move(previous);
    } else {
        _templates.erase(path);
    }
}

// ---- loaders ----

bool ResourceStore::AddLoader(std::type_index type, std::vector<std::string> extensions, ErasedLoader load,
                              std::string typeName) {
    if (typeName.empty()) typeName = DemangledName(type);
    if (!load) {
        Log::Error(fmt::format("Resource loader for {} has no function; not registered", typeName));
        return false;
    }
    if (extensions.empty()) {
        Log::Error(fmt::format("Resource loader for {} has no extensions; not registered", typeName));
        return false;
    }
    // All extensions are checked before anything is stored, so a refused registration leaves an
    // existing loader and its cached assets as they were.
    for (const auto& extension : extensions) {
        if (!IsExtensionAllowed(extension)) {
            Log::Error(fmt::format("Resource loader for {}: bad extension {}; not registered", typeName,
                                   ResourcePath::Printable(extension)));
            return false;
        }
    }
    if (_loaders.contains(type)) {
        Log::Info(fmt::format("Resource loader for {} replaced", typeName));
        // Assets made by the old loader would otherwise still be answered from the cache. Only
        // this type's entries go.
        std::erase_if(_cache, [type](const auto& entry) { return entry.first.first == type; });
    }
    _loaders.insert_or_assign(type, LoaderEntry{std::move(typeName), std::move(extensions), std::move(load)});
    return true;
}

const ResourceStore::LoaderEntry* ResourceStore::FindLoader(std::type_index type, std::string_view path) const {
    const auto it = _loaders.find(type);
    if (it != _loaders.end()) return &it->second;
    const std::string typeName = DemangledName(type);
    // Keyed by type alone: one message covers every path asked for with that type, and names the
    // path of the call that logged it.
    Log::Once(LogLevel::Error, "resources/no-loader/" + typeName,
              fmt::format("No resource loader for {}; cannot load {}", typeName, ResourcePath::Printable(path)));
    return nullptr;
}

// ---- files ----

bool ResourceStore::IsInsideRoot(const fs::path& file, std::string_view path) const {
    return IsInside(Root(), file, path);
}

bool ResourceStore::IsInside(const fs::path& base, const fs::path& file, std::string_view path) const {
    std::error_code rootError, fileError;
    // Both paths are resolved the same way, symlinks included, so a link inside the root that
    // leads out of it is seen at its real target.
    const fs::path root = Trimmed(fs::weakly_canonical(base, rootError));
    const fs::path target = Trimmed(fs::weakly_canonical(file, fileError));
    // A path that cannot be resolved cannot be proved to lie inside, so it is refused.
    if (rootError || fileError) {
        Log::Error(fmt::format("Refused resource path {}: cannot resolve {} ({})", ResourcePath::Printable(path),
                               file.string(), (rootError ? rootError : fileError).message()));
        return false;
    }
    if (StartsWith(target, root)) return true;
    Log::Error(fmt::format("Refused resource path {}: {} lies outside the resource root {}",
                           ResourcePath::Printable(path), target.string(), root.string()));
    return false;
}

ResourceStore::Lookup ResourceStore::Resolve(std::string_view path, const LoaderEntry& loader, fs::path& file) const {
    // The empty extension fits only names without a dot. Otherwise "Data/a.json" asked for as text
    // would match the file a.json itself, though paths carry no extension.
    const bool bare = HasNoExtension(ResourcePath::Name(path));
    std::error_code ec;
    const bool hasGenerated = !_generatedRoot.empty() && fs::is_directory(_generatedRoot, ec);
    // The generated root, when it is an existing folder, is searched through all extensions before
    // the main root, so a generated file wins even with a later extension. The empty path stands
    // for no generated root.
    for (const fs::path& root : {hasGenerated ? _generatedRoot : fs::path(), Root()}) {
        if (root.empty()) continue;
        for (const auto& extension : loader.extensions) {
            if (extension.empty() && !bare) continue;
            // The extension is appended as text because replace_extension would turn "v1.2" into
            // "v1.json".
            fs::path candidate = root / (std::string(path) + extension);
            if (!IsRegularFile(candidate)) continue;
            // A match that leads outside ends the whole search; later extensions and the other
            // root are not tried.
            if (!IsInside(root, candidate, path)) return Lookup::Refused;
            file = std::move(candidate);
            return Lookup::Found;
        }
    }
    return Lookup::Missing;
}

std::shared_ptr<void> ResourceStore::ReadAndLoad(std::string_view path, const LoaderEntry& loader,
                                                 const fs::path& file) const {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWhole(file, bytes, error)) {
        Log::Error(fmt::format("Resource {} ({}): cannot read {}: {}", path, loader.typeName, file.string(), error));
        return nullptr;
    }
    // The context keeps a reference to the path, so the string needs a name and must outlive the
    // loader call.
    const std::string pathText(path);
    const LoadContext context{pathText, file, bytes};
    std::shared_ptr<void> asset;
    // Whatever a loader throws stops here and becomes null, so one bad file does not unwind
    // through the code that asked for it.
    try {
        asset = loader.load(context);
    } catch (const std::exception& e) {
        Log::Exception(e, fmt::format("loading resource {} ({}) from {}", path, loader.typeName, file.string()));
        return nullptr;
    } catch (...) {
        Log::UnknownException(fmt::format("loading resource {} ({}) from {}", path, loader.typeName, file.string()));
        return nullptr;
    }
    if (!asset) Log::Error(fmt::format("Resource {} ({}) failed to load from {}", path, loader.typeName, file.string()));
    return asset;
}

// ---- loading ----

std::shared_ptr<void> ResourceStore::LoadErased(std::type_index type, std::string_view path) {
    if (RefuseIfBad(path)) return nullptr;
    const LoaderEntry* loader = FindLoader(type, path);
    if (!loader) return nullptr;
    // The lookup key uses a view, so a cache hit builds no string. The loader was found first, so
    // its absence is reported before the cache is asked.
    if (const auto cached = _cache.find(std::pair<std::type_index, std::string_view>(type, path)); cached != _cache.end())
        return cached->second;

    fs::path file;
    switch (Resolve(path, *loader, file)) {
    case Lookup::Refused: return nullptr;
    case Lookup::Missing:
        Log::Once(LogLevel::Warning, fmt::format("resources/missing/{}/{}", loader->typeName, path),
                  fmt::format("Resource not found: {} ({})", path, loader->typeName));
        return nullptr;
    case Lookup::Found: break;
    }
    // Counted before the read, so failed attempts count too, while cache hits and missing files do
    // not.
    ++_filesRead;
    if (const auto counted = _fileReadsByPath.find(path); counted != _fileReadsByPath.end())
        ++counted->second;
    else
        _fileReadsByPath.emplace(std::string(path), 1);
    std::shared_ptr<void> asset = ReadAndLoad(path, *loader, file);
    // Only successes are cached; after a failure the next call reads the file again.
    if (asset) _cache.emplace(std::make_pair(type, std::string(path)), asset);
    return asset;
}

std::shared_ptr<const nlohmann::ordered_json> ResourceStore::LoadJson(std::string_view path) {
    return Load<nlohmann::ordered_json>(path);
}

std::vector<std::pair<std::string, std::shared_ptr<void>>> ResourceStore::LoadAllErased(std::type_index type,
                                                                                          std::string_view folder) {
    std::vector<std::pair<std::string, std::shared_ptr<void>>> out;
    if (RefuseIfBad(folder)) return out;
    const LoaderEntry* loader = FindLoader(type, folder);
    if (!loader) return out;

    // Names are listed from the main root alone, but each one is then loaded by path and may
    // resolve to a generated file of the same name.
    const fs::path directory = Root() / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        Log::Once(LogLevel::Warning, fmt::format("resources/missing-folder/{}/{}", loader->typeName, folder),
                  fmt::format("Resource folder not found: {} ({})", folder, loader->typeName));
        return out;
    }
    if (!IsInsideRoot(directory, folder)) return out;

    std::set<std::string> names;  // sorted, and one per stem whatever extensions it comes in
    // Stepping with an error code stops the listing instead of throwing; the names found so far
    // are still loaded.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = it->path().filename().string();
        if (fileName.starts_with('.') || !IsRegularFile(it->path())) continue;
        // The first extension that fits gives the stem: for text, "a.txt" has a dot, so the empty
        // entry passes it by and ".txt" yields "a".
        for (const auto& extension : loader->extensions) {
            if (auto stem = StemFor(fileName, extension)) {
                names.insert(std::move(*stem));
                break;
            }
        }
    }
    if (ec) Log::Error(fmt::format("Resource folder {}: listing stopped: {}", folder, ec.message()));

    for (const auto& name : names) {
        // Going through LoadErased applies the path checks and the cache to each name. Assets that
        // fail to load are left out of the result.
        if (auto asset = LoadErased(type, fmt::format("{}/{}", folder, name))) out.emplace_back(name, std::move(asset));
    }
    return out;
}

// ---- unloading ----

int ResourceStore::Unload(std::string_view path) {
    if (RefuseIfBad(path)) return 0;
    // Drops the path for every asset type and answers how many entries went. Assets still held
    // elsewhere live on, but the next load reads the file again.
    return static_cast<int>(std::erase_if(_cache, [path](const auto& entry) { return entry.first.second == path; }));
}

int ResourceStore::UnloadUnused() {
    // A count of one means the cache is the only owner, so dropping the entry frees the asset.
    return static_cast<int>(std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

void ResourceStore::OnSceneLoaded() { UnloadUnused(); }

} // namespace Engine
