#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class Transform;
}

namespace Zorvex::Project {

// Keeps its object on another object's position, axis by axis, after all per-frame updates.
class MatchPosition : public Engine::Component {
public:
    void SetMatchObject(Engine::Transform* object) { _matchObject = object; }
    bool matchX = true;
    bool matchY = true;
    bool matchZ = true;

    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _matchObject;
};

} // namespace Zorvex::Project
