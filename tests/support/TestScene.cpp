/*
 * Sets up a scene with test services, and makes it the active one before code that works on the
 * current scene, such as input and template registration.
 */
#include "tests/support/TestScene.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

namespace TestSupport {

TestScene::TestScene(uint64_t seed)
    : _scene(std::make_unique<Engine::Scene>(std::make_unique<Engine::FixedStepClock>(), seed)) {
    Engine::Log::ResetOnce();
    auto prefs = std::make_unique<Engine::MemoryPrefsStore>();
    // Keeps a plain pointer for Prefs() before ownership moves to the scene; it is valid only
    // while the scene holds the store.
    _prefs = prefs.get();
    _scene->SetService<Engine::PrefsStore>(std::move(prefs));
    _scene->Service<Engine::Application>().SetPersistentDataPath(_dataDir.Path());
}

TestScene::~TestScene() {
    // Templates were registered with this scene active, so they are released while it still
    // exists.
    _templates.clear();
    _scene.reset();
}

Engine::Application& TestScene::App() { return _scene->Service<Engine::Application>(); }

Engine::Input& TestScene::Input() {
    _scene->MakeActive();
    return Engine::Input::Current();
}

Engine::InputScript& TestScene::Script() { return Input().Script(); }

void TestScene::RegisterTemplate(std::string path, Engine::Template::Builder builder) {
    _scene->MakeActive();
    _templates.push_back(std::make_unique<Engine::ScopedTemplate>(std::move(path), std::move(builder)));
}

bool TestScene::RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
    if (_scene->RunUntil(done, maxFrames)) return true;
    ADD_FAILURE() << "Gave up after " << maxFrames << " frames waiting for " << what;
    return false;
}

} // namespace TestSupport
