/*
 * Stores pictures as PNG files and keeps the list of their addresses in the preferences.
 * Initialize sets the folder and loads the list; after that SaveImage writes a file, lists its
 * address and drops the oldest entries beyond the limit, while GetImage reads a file back and
 * forgets entries that turn out unreadable. List and folder live in a State held by the active
 * scene, so every access goes through Current(). Changes are made to the list in memory first and
 * then written out whole by SaveJsonData.
 */
#include "game/data/services/ImageCacheManager.h"


#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Zorvex::Project {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LogPrefix = "[ImageCacheManager]";
// Larger files are not read back: no picture the cache stores comes near it.
constexpr uintmax_t MaxFileBytes = 64 * 1024 * 1024;

bool IsListed(const std::vector<std::string>& paths, std::string_view address) {
    return std::find(paths.begin(), paths.end(), address) != paths.end();
}

// The list is JSON, which holds UTF-8 text only: any other address would be stored changed, and
// the next run would look for its picture under another name.
bool Storable(std::string_view address) {
    // dump() throws type_error on bytes that are not valid UTF-8, so a trial dump of the address
    // alone answers the question.
    try {
        (void)nlohmann::json(std::string(address)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

} // namespace

void ImageCacheManager::Initialize() {
    if (Current().initialized) return;
    Engine::Scene* scene = Engine::Scene::TryActive();
    if (!scene) {
        Engine::Log::Error(std::string(LogPrefix) + "Initialize- No active scene, so no data folder.");
        return;
    }
    Initialize(scene->Service<Engine::Application>().PersistentDataPath());
}

void ImageCacheManager::Initialize(const fs::path& dataFolder) {
    if (Current().initialized) return;
    // The folder has to be set before the list is loaded, because trimming an overlong list
    // deletes files through FilePathFor.
    Current().basePath = dataFolder / FolderName;
    Current().paths.clear();
    std::error_code ec;
    fs::create_directories(Current().basePath, ec);
    // A folder that cannot be made does not stop the start: the list still loads, and later writes
    // report their own failures.
    if (ec)
        Engine::Log::Error(fmt::format("{}Initialize- Cannot create {}: {}", LogPrefix, Current().basePath.string(), ec.message()));
    LoadJsonData();
    Current().initialized = true;
}

void ImageCacheManager::LoadJsonData() {
    // Cleared before the store is looked up, so without a store the cache is left empty instead of
    // holding an earlier list.
    Current().paths.clear();
    Engine::PrefsStore* store = Store();
    if (!store) return;
    if (!store->HasKey(PREF_KEY)) {
        SaveJsonData();
        return;
    }
    Engine::JsonText::Failure failure;
    const auto parsed = Engine::JsonText::TryParse<nlohmann::json>(store->GetString(PREF_KEY), failure);
    if (!parsed || !parsed->is_array()) {
        Engine::Log::Warning(fmt::format("{}LoadJsonData- The stored list is not a JSON array{}; the cache starts empty.",
                                         LogPrefix, parsed ? "" : " (" + failure.Describe() + ")"));
        SaveJsonData();
        return;
    }
    int ignored = 0;
    for (const auto& entry : *parsed) {
        // Non-strings, empty strings and repeats are dropped. A repeat would give two entries
        // sharing one file, and removing either would take the picture from the other.
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty() || IsListed(Current().paths, entry.get<std::string>())) {
            ++ignored;
            continue;
        }
        Current().paths.push_back(entry.get<std::string>());
    }
    bool changed = ignored > 0;
    if (ignored > 0)
        Engine::Log::Warning(fmt::format("{}LoadJsonData- {} stored entries that are not distinct addresses ignored.",
                                         LogPrefix, ignored));
    // Index 0 is the oldest entry: a stored list of 27 loses its first two, files included, and
    // the shortened list is then written back once.
    while (Current().paths.size() > static_cast<size_t>(MAX_IMAGES)) {
        RemoveAt(0);
        changed = true;
    }
    if (changed) SaveJsonData();
}

void ImageCacheManager::SaveJsonData() {
    Engine::PrefsStore* store = Store();
    if (!store) return;
    // Invalid UTF-8 is replaced instead of making dump() throw. SaveImage turns such addresses
    // away beforehand, so what is listed is written unchanged.
    store->SetString(PREF_KEY, nlohmann::json(Current().paths).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!store->Save()) Engine::Log::Warning(std::string(LogPrefix) + "SaveJsonData- The preferences were not saved.");
}

void ImageCacheManager::SaveImage(std::string_view address, const Engine::Texture2D& picture) {
    if (RefuseBeforeInitialize("SaveImage")) return;
    if (address.empty()) {
        Engine::Log::Warning(std::string(LogPrefix) + "SaveImage- A picture without an address is not cached.");
        return;
    }
    // A listed address keeps its first picture: a different picture under the same address is not
    // written.
    if (IsListed(Current().paths, address)) return;
    if (!Storable(address)) {
        Engine::Log::Warning(std::string(LogPrefix) + "SaveImage- An address that is not UTF-8 text cannot be listed; not cached.");
        return;
    }
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    if (png.empty()) {
        Engine::Log::Error(fmt::format("{}SaveImage- The picture for {} cannot be encoded; not cached.", LogPrefix, address));
        return;
    }
    // The file is written before the address is listed, so a failed write leaves the list as it
    // was.
    if (!WriteFile(FilePathFor(address), png)) return;
    // The new entry goes to the back and trimming takes from the front, so with 25 entries listed
    // the 26th pushes out entry 0 and not itself.
    Current().paths.emplace_back(address);
    while (Current().paths.size() > static_cast<size_t>(MAX_IMAGES)) RemoveAt(0);
    SaveJsonData();
}

void ImageCacheManager::RemoveImage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Current().paths.size()) {
        Engine::Log::Warning(fmt::format("{}RemoveImage- No entry {} among {}.", LogPrefix, index, Current().paths.size()));
        return;
    }
    // Entries after the removed one move down by one, so a caller removing several by index should
    // go from the highest to the lowest.
    RemoveAt(static_cast<size_t>(index));
    SaveJsonData();
}

// Looks at the list alone, so it can be true for a file that has since vanished; GetImage finds
// that out.
bool ImageCacheManager::HasImage(std::string_view address) { return IsListed(Current().paths, address); }

// Reading does not move an entry in the list, so pictures give way by when they were stored, not
// by when they were last shown.
std::unique_ptr<Engine::Texture2D> ImageCacheManager::GetImage(std::string_view address) {
    const auto listed = std::find(Current().paths.begin(), Current().paths.end(), address);
    if (listed == Current().paths.end()) return nullptr;
    const size_t index = static_cast<size_t>(listed - Current().paths.begin());
    const fs::path file = FilePathFor(address);

    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    std::vector<uint8_t> bytes;
    // A missing file, one over the limit and a read error each leave `bytes` empty, so all three
    // end in the same branch below as a picture that does not decode.
    if (!ec && size <= MaxFileBytes) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) bytes.clear();
    }
    auto picture = std::make_unique<Engine::Texture2D>(2, 2, std::string(address));
    if (bytes.empty() || !picture->LoadImage(bytes)) {
        // Logged before RemoveAt, because `address` may be a view of the very list entry that is
        // about to be erased.
        Engine::Log::Warning(fmt::format("{}GetImage- The cached picture for {} cannot be read; it is forgotten.",
                                         LogPrefix, address));
        RemoveAt(index);
        SaveJsonData();
        return nullptr;
    }
    picture->Apply();
    return picture;
}

std::string ImageCacheManager::FileNameFor(std::string_view address) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed digest throws, and the exception passes through FilePathFor to whichever cache
    // operation asked for the path.
    if (EVP_Digest(address.data(), address.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    std::string name;
    name.reserve(length * 2);
    // Two digits for each byte, with a leading zero where needed: 0x0a becomes "0a". The 32 bytes
    // of SHA-256 thus give 64 characters.
    for (unsigned int i = 0; i < length; ++i) name += fmt::format("{:02x}", digest[i]);
    return name;
}

fs::path ImageCacheManager::FilePathFor(std::string_view address) { return Current().basePath / FileNameFor(address); }

ImageCacheManager::State& ImageCacheManager::Current() { return Engine::Scene::Active().Service<State>(); }

void ImageCacheManager::Install(Engine::Scene& scene) { scene.Service<State>(); }

Engine::PrefsStore* ImageCacheManager::Store() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    Engine::PrefsStore* store = scene ? scene->FindService<Engine::PrefsStore>() : nullptr;
    if (!store) Engine::Log::Error(std::string(LogPrefix) + "The scene has no preferences store; the list is not kept.");
    return store;
}

// True means the caller must stop; the refusal is already logged.
bool ImageCacheManager::RefuseBeforeInitialize(std::string_view operation) {
    if (Current().initialized) return false;
    // Before then the folder would be relative to wherever the game was started from.
    Engine::Log::Error(fmt::format("{}{}- The cache is not initialised yet.", LogPrefix, operation));
    return true;
}

// The index must be valid, as it is not checked here. The list is not saved either: callers do
// that afterwards, so trimming several entries costs one write.
void ImageCacheManager::RemoveAt(size_t index) {
    const fs::path file = FilePathFor(Current().paths[index]);
    std::error_code ec;
    // A file that is already gone is no problem, and one that cannot be deleted is logged; the
    // entry leaves the list in both cases.
    if (fs::exists(file, ec) && !fs::remove(file, ec))
        Engine::Log::Warning(fmt::format("{}RemoveImage- Cannot delete {}: {}", LogPrefix, file.string(), ec.message()));
    Current().paths.erase(Current().paths.begin() + static_cast<std::ptrdiff_t>(index));
}

bool ImageCacheManager::WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // Written beside and renamed over, so a listed picture is never half a file.
    if (Engine::SafeFileWriter::WriteAll(file, bytes)) return true;
    Engine::Log::Error(fmt::format("{}SaveImage- Cannot write {}; not cached.", LogPrefix, file.string()));
    return false;
}

} // namespace Zorvex::Project
