#pragma once

#include "engine/image/Texture2D.h"
#include "game/data/constants/UserDefines.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Scene;
class PrefsStore;
}

namespace Zorvex::Project {

// Keeps up to MAX_IMAGES pictures in the app's data folder so that a picture fetched once can be
// shown again without fetching it. Entries are keyed by the whole source address; each picture
// is a PNG file in "CachedImages/" named by the SHA-256 of its address, so no address can name a
// file outside the folder and two addresses never share a file. The list of addresses, oldest
// first, lives in the preference "_korvoicm" as an indented JSON array, written straight to the
// store (which is saved at once).
class ImageCacheManager {
public:
    ImageCacheManager() = delete;

    static constexpr std::string_view PREF_KEY = UserDefines::OtherKeys::ImageCacheList;
    static constexpr int MAX_IMAGES = 25;
    static constexpr std::string_view FolderName = "CachedImages";

    // Once per run: the cache folder under the active scene's data folder, made when missing,
    // and the list read back from the store. Later calls do nothing.
    // Makes `scene`'s cache (empty, not yet initialised); the first use does so otherwise.
    static void Install(Engine::Scene& scene);
    static void Initialize();
    static void Initialize(const std::filesystem::path& dataFolder);

    // Rebuilds the list from the store; a missing list is written empty, an unreadable one is
    // replaced by an empty one (logged).
    static void LoadJsonData();
    static void SaveJsonData();

    // Stores the picture under its address unless the address is listed already; the oldest
    // entries give way beyond MAX_IMAGES.
    static void SaveImage(std::string_view address, const Engine::Texture2D& picture);
    // Forgets the entry at `index` (oldest first) and deletes its file.
    static void RemoveImage(int index);
    static bool HasImage(std::string_view address);
    // A new picture, or none when the address is not listed. A listed picture whose file is
    // gone or does not decode is forgotten (logged).
    static std::unique_ptr<Engine::Texture2D> GetImage(std::string_view address);

    // The file an address is kept in: 64 lower-case hexadecimal digits.
    static std::string FileNameFor(std::string_view address);
    static std::filesystem::path FilePathFor(std::string_view address);

    static const std::vector<std::string>& Paths() { return Current().paths; }
    static const std::filesystem::path& BasePath() { return Current().basePath; }
    static bool IsInitialized() { return Current().initialized; }

private:
    static Engine::PrefsStore* Store();
    static bool RefuseBeforeInitialize(std::string_view operation);
    static void RemoveAt(size_t index);
    static bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

    // The active scene's cache.
    struct State {
        std::filesystem::path basePath = "CachedImages/";
        std::vector<std::string> paths;
        bool initialized = false;
    };
    static State& Current();
};

} // namespace Zorvex::Project
