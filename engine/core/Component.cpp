/*
 * Forwards a component's queries to its owning object, and turns changes of the enabled flag into
 * activation or deactivation by the scene.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
Scene& Component::GetScene() const { return _owner->GetScene(); }
const std::string& Component::Name() const { return _owner->Name(); }
const std::string& Component::Tag() const { return _owner->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return _owner->CompareTag(tag); }

// The enabled flag alone is not enough: _live is also needed, so this stays false until the
// component has actually been activated.
bool Component::IsActiveAndEnabled() const { return _enabled && _live && _owner->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the early return below, so the choice is kept even when the component is not
    // yet created or its object is inactive and no hook may run now.
    _enabled = enabled;
    Scene& scene = _owner->GetScene();
    if (!_created || !_owner->IsActiveInHierarchy() || _destroyed) return;
    if (enabled) {
        scene.ActivateComponent(*this);
    } else {
        scene.DeactivateComponent(*this, false);
    }
}

} // namespace Engine
