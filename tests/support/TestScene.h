#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/ScopedTemplate.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Application;
class Input;
}

namespace TestSupport {

// A headless scene for tests: fixed 1/60 s clock, seeded random source, an in-memory preferences
// store, a data folder in a temporary directory, and the console log captured.
class TestScene {
public:
    explicit TestScene(uint64_t seed = 1);
    ~TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    Engine::Scene& GetScene() { return *_scene; }
    Engine::Scene* operator->() { return _scene.get(); }
    Engine::MemoryPrefsStore& Prefs() { return *_prefs; }
    Engine::Application& App();
    Engine::Input& Input();
    Engine::InputScript& Script();
    const Engine::LogCapture& Log() const { return _log; }
    const TempDir& DataDir() const { return _dataDir; }

    // Registers a template for the life of this test scene.
    void RegisterTemplate(std::string path, Engine::Template::Builder builder);

    void Step(int frames = 1) { _scene->RunFrames(frames); }
    // Steps until `done` holds; a test failure (naming `what`) when `maxFrames` run out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what = "condition");

private:
    Engine::LogCapture _log;
    TempDir _dataDir;
    std::unique_ptr<Engine::Scene> _scene;
    Engine::MemoryPrefsStore* _prefs = nullptr;
    std::vector<std::unique_ptr<Engine::ScopedTemplate>> _templates;
};

} // namespace TestSupport
