// The image cache as a run finds it: its stored list of addresses (the input up to the first NUL),
// an address to keep a new picture under (up to the next) and the files of the listed pictures
// (the rest, one a piece). It then reads every listed picture, keeps the new one and reads its
// list back as a later run would.
#include "engine/image/Texture2D.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/FuzzScene.h"
#include "game/data/services/ImageCacheManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using KorvoFuzz::Fuzz;
using Zorvex::Project::ImageCacheManager;

namespace {

namespace fs = std::filesystem;

void RequireSoundList() {
    const std::vector<std::string>& paths = ImageCacheManager::Paths();
    Fuzz::Require(paths.size() <= static_cast<size_t>(ImageCacheManager::MAX_IMAGES), "the cache holds at most its limit");
    const std::set<std::string> distinct(paths.begin(), paths.end());
    Fuzz::Require(distinct.size() == paths.size() && !distinct.contains(""), "the cache lists distinct addresses");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    const std::vector<std::string> pieces = Fuzz::Split(Fuzz::Text(data, size), '\0');
    KorvoFuzz::FuzzScene scene;
    scene.Prefs().SetString(std::string(ImageCacheManager::PREF_KEY), pieces[0]);
    ImageCacheManager::Initialize(scene.Root());
    RequireSoundList();

    const std::vector<std::string> listed = ImageCacheManager::Paths();
    for (size_t i = 0; i < listed.size(); ++i) {
        if (i + 2 < pieces.size()) {
            std::ofstream out(ImageCacheManager::FilePathFor(listed[i]), std::ios::binary | std::ios::trunc);
            out << pieces[i + 2];
        }
        const bool shown = ImageCacheManager::GetImage(listed[i]) != nullptr;
        Fuzz::Require(shown == ImageCacheManager::HasImage(listed[i]), "a picture that cannot be shown is forgotten");
        std::error_code ec;
        Fuzz::Require(shown || !fs::exists(ImageCacheManager::FilePathFor(listed[i]), ec), "a forgotten picture's file is gone");
    }

    if (pieces.size() > 1) {
        const Engine::Texture2D picture(2, 2, "Fuzz");
        ImageCacheManager::SaveImage(pieces[1], picture);
        if (ImageCacheManager::HasImage(pieces[1])) {
            std::error_code ec;
            Fuzz::Require(fs::is_regular_file(ImageCacheManager::FilePathFor(pieces[1]), ec), "a kept picture has its file");
        }
    }
    RequireSoundList();

    const std::vector<std::string> kept = ImageCacheManager::Paths();
    ImageCacheManager::LoadJsonData();
    Fuzz::Require(ImageCacheManager::Paths() == kept, "the stored list reads back as the cache holds it");

    std::set<std::string> names;
    for (const std::string& address : kept) names.insert(ImageCacheManager::FileNameFor(address));
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(ImageCacheManager::BasePath(), ec))
        Fuzz::Require(names.contains(entry.path().filename().string()), "the cache's folder holds only listed pictures");
    return 0;
}
