#pragma once

#include "tests/support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {
class MemoryPrefsStore;
class ResourceStore;
class Scene;
}

namespace KorvoFuzz {

// A headless scene for fuzz targets that load through the resource store: made active, with an
// in-memory preferences store and a resource root of its own in a fresh temporary folder, so an
// input can be put exactly where a loader reads it.
class FuzzScene {
public:
    FuzzScene();
    ~FuzzScene();
    FuzzScene(const FuzzScene&) = delete;
    FuzzScene& operator=(const FuzzScene&) = delete;

    Engine::Scene& GetScene() { return *_scene; }
    Engine::ResourceStore& Store();
    Engine::MemoryPrefsStore& Prefs() { return *_prefs; }
    const std::filesystem::path& Root() const { return _root.Path(); }

    // Writes `bytes` as the file of resource `path` (with `extension`, such as ".json") and
    // drops whatever the store holds for that path, so the next load reads the new bytes.
    void Put(std::string_view path, std::string_view extension, std::span<const uint8_t> bytes);

private:
    TestSupport::TempDir _root;
    std::unique_ptr<Engine::Scene> _scene;
    Engine::MemoryPrefsStore* _prefs = nullptr;
};

} // namespace KorvoFuzz
