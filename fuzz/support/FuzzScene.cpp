/*
 * Sets up an active scene whose resource store reads from a temporary folder. Put then replaces a
 * file in that folder and the stored copy together.
 */
#include "fuzz/support/FuzzScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/ResourceStore.h"

#include <fstream>
#include <string>

namespace KorvoFuzz {

FuzzScene::FuzzScene() : _scene(std::make_unique<Engine::Scene>(std::make_unique<Engine::FixedStepClock>())) {
    auto prefs = std::make_unique<Engine::MemoryPrefsStore>();
    // The pointer is taken before the move; the scene owns the store from then on.
    _prefs = prefs.get();
    _scene->SetService<Engine::PrefsStore>(std::move(prefs));
    _scene->MakeActive();
    Store().SetRoot(_root.Path());
}

// Defined here because the header only declares Engine::Scene, and unique_ptr needs the full type
// to delete it.
FuzzScene::~FuzzScene() = default;

Engine::ResourceStore& FuzzScene::Store() { return _scene->Service<Engine::ResourceStore>(); }

void FuzzScene::Put(std::string_view path, std::string_view extension, std::span<const uint8_t> bytes) {
    const std::filesystem::path file = _root.Path() / (std::string(path) + std::string(extension));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the bytes to the file before the store is told to forget the path.
    out.close();
    Store().Unload(path);
}

} // namespace KorvoFuzz
