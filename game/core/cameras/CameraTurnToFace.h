#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// The end-of-game turn of the main camera towards an object (the stadium screen), moving in to at
// most a given distance from it. The turn goes the short way round.
class CameraTurnToFace : public Engine::Component {
public:
    void TurnToFaceObject(Engine::SceneObject* newObject, float maxDistance, float overTime);
    void SequenceFinished();

    // Cleared once raised.
    Engine::Event<void()> OnTurningFinished;
};

} // namespace Zorvex::Project
