#pragma once

namespace Engine {

class Collider;

// Implemented by components that want trigger callbacks. A collider's callbacks go to the
// receivers on its own object (in component order), then to receivers on its ancestors that ask
// for their children's triggers. `other` is the collider on the other side. Stay comes once per
// fixed step while the two overlap.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // True: also receive the callbacks of colliders on this object's descendants.
    virtual bool ReceivesChildTriggers() const { return false; }
};

} // namespace Engine
