/*
 * Passes each step on to its virtual hook until the manager is disposed.
 */
#include "framework/BaseManager.h"

namespace Zorvex::Tandrel {

void BaseManager::Dispose() {
    if (_disposed) return;
    OnDispose();
    // Set last, so a throwing OnDispose leaves the manager undisposed.
    _disposed = true;
}

void BaseManager::Update(float& deltaTime) {
    if (!_disposed) OnUpdate(deltaTime);
}

void BaseManager::FixedUpdate(float& fixedDeltaTime) {
    if (!_disposed) OnFixedUpdate(fixedDeltaTime);
}

void BaseManager::LateUpdate(float& deltaTime) {
    if (!_disposed) OnLateUpdate(deltaTime);
}

} // namespace Zorvex::Tandrel
