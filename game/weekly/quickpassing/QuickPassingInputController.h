#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

namespace Engine {
class Camera;
}

namespace Zorvex::Project {

class QuickPassingReceiver;

// Turns a tap into the receiver it was meant for: a sphere swept along the camera ray through the
// touch picks the receivers' tap targets on the "Receiver" layer (triggers, hit by this cast alone)
// and prefers a team-mate who has no ball coming; failing one, the first receiver hit who has none.
// A left click is a tap on the desktop, unless a touch began in the same frame.
class QuickPassingInputController : public Engine::Component {
public:
    static constexpr float MAX_RAYCAST_DIST = 100.0f;
    static constexpr float SPHERECAST_RADIUS = 0.5f;
    static constexpr int NUMBER_OF_RAYCAST_TARGETS = 16;

    Engine::Event<void(QuickPassingReceiver*)> ReceiverClicked;

    // The receiver a tap at the screen point picks; none when it hits nobody free.
    QuickPassingReceiver* PickReceiver(const glm::vec2& screenPoint);
    uint32_t LayerMask() const { return _layerMask; }

    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> _mainCamera;
    std::array<Engine::RaycastHit, NUMBER_OF_RAYCAST_TARGETS> _hits{};
    uint32_t _layerMask = 0;
};

} // namespace Zorvex::Project
