#pragma once

#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Zorvex::Project {

// Our animators have timing but no skeletal poses, so the placeholder figure is moved as a whole
// from what its animator plays: a bob while idle, hops, spins, flips, sways, a fall, a handstand,
// and for the "Poses" state the still pose at its time. Sits on the costume root beside the
// animator and moves that root about its middle; at rest it stands where the avatar put it.
class AvatarFigureMotion : public Engine::Component {
public:
    enum class Motion : uint8_t { Rest, Breathe, Bounce, Hop, DoubleHop, Spin, Flip, DoubleFlip, Sway, Fall, Handstand, Plane, Pose };

    struct Placement {
        glm::vec3 offset{0.0f};
        glm::vec3 degrees{0.0f};  // about the figure's middle
    };

    // The motion of an animator state by its name's hash; Rest for states not listed.
    static Motion MotionOfState(int stateHash);
    // Where a motion puts the figure at a normalised time (its loop's fraction; 1 and later: rest,
    // except for poses, whose time picks one of the 13 poses).
    static Placement Evaluate(Motion motion, float normalizedTime);

    // Height of the point the figure turns about.
    static constexpr float PIVOT_HEIGHT = 0.9f;

    void OnLateUpdate() override;
};

} // namespace Zorvex::Project
