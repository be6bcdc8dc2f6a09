#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Zorvex::Project {

// One aircraft of the fly-over formation with its trailing effect.
class FlybyAircraft : public Engine::Component {
public:
    void SetEffects(Engine::SceneObject* effects) { _effects = effects; }
    Engine::SceneObject* Effects() const { return _effects.Get(); }
    void SetVFXActive(bool isActive);

private:
    Engine::Ref<Engine::SceneObject> _effects;
};

} // namespace Zorvex::Project
