/*
 * Passes typed preference reads and writes to the store service of one scene and tracks whether a
 * change still awaits saving. The setters, Remove and Clear raise the dirty flag after the store
 * call, and Save lowers it only once the store reports a successful write. While a batch is open,
 * Save just notes the request, and the end of the outermost batch carries it out. Disposal goes
 * through the same Save.
 */
#include "framework/PrefsManager.h"

#include "engine/core/Scene.h"
#include "framework/Errors.h"

#include <utility>

namespace Zorvex::Tandrel {

PrefsManager::PrefsManager() : PrefsManager(Engine::Scene::Active()) {}

PrefsManager::PrefsManager(Engine::Scene& scene) : _scene(&scene) {}

// Looked up on each call, so a store installed after construction is still found; without one,
// reads throw as well as writes.
Engine::PrefsStore& PrefsManager::Store() const {
    Engine::PrefsStore* store = _scene->FindService<Engine::PrefsStore>();
    if (!store) throw InvalidOperationError("PrefsManager: the scene has no preferences store installed");
    return *store;
}

void PrefsManager::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    // Reached only when the store call returned, so an exception from it leaves the flag as it
    // was.
    _isDirty = true;
}

int32_t PrefsManager::GetInt(std::string_view key, int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

void PrefsManager::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    _isDirty = true;
}

float PrefsManager::GetFloat(std::string_view key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}

void PrefsManager::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    _isDirty = true;
}

std::string PrefsManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return Store().GetString(key, defaultValue);
}

void PrefsManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool PrefsManager::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool PrefsManager::Remove(std::string_view key) {
    Engine::PrefsStore& store = Store();
    if (!store.HasKey(key)) return false;
    store.DeleteKey(key);
    _isDirty = true;
    return true;
}

void PrefsManager::Clear() {
    Store().DeleteAll();
    _isDirty = true;
}

void PrefsManager::Save() {
    if (!_isDirty) return;
    // A clean manager has already returned, so a batch holds back only saves asked for after a
    // change.
    if (_batchDepth > 0) {
        _saveHeld = true;
        return;
    }
    if (!Store().Save()) {
        // Saves come with every coin: a store that keeps failing is told of once, until one works.
        if (!std::exchange(_lastSaveFailed, true))
            Engine::Log::Error("PrefsManager: the preferences could not be written; they stay unsaved for the next save");
        return;
    }
    _lastSaveFailed = false;
    // Lowered before the event, so a write made by a SaveComplete handler marks the manager dirty
    // again and stays marked.
    _isDirty = false;
    SaveComplete.Raise();
}

PrefsManager::SaveBatch::~SaveBatch() {
    // With two nested batches, the inner end takes the depth from 2 to 1 and returns with
    // _saveHeld untouched; the outer end reaches 0, takes the flag and saves once. The depth test
    // must come first, or the inner end would use up the request.
    if (--_manager._batchDepth > 0 || !std::exchange(_manager._saveHeld, false)) return;
    // Runs at the end of a scope, maybe while an exception unwinds it: must not throw.
    try {
        _manager.Save();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("PrefsManager: the held-back save failed: ") + error.what());
    }
}

void PrefsManager::OnDispose() {
    // Runs while the app root is torn down, so it must not throw past the other managers' disposal.
    if (_isDirty && !_scene->FindService<Engine::PrefsStore>()) {
        // Going on to Save would reach Store(), which throws without a store.
        Engine::Log::Error("PrefsManager: no preferences store to save to; unsaved preferences are lost");
        return;
    }
    Save();
}

} // namespace Zorvex::Tandrel
