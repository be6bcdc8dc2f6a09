#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerReceiver.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Material;
}

namespace Zorvex::Project {

class GluePlayer;

// A patch of glue on the field: while its trigger volume is on (the patch is sticky) it catches
// every glue figure that walks in and lets go of him when he walks out or the patch goes.
class GlueZone : public Engine::Component, public Engine::ITriggerReceiver {
public:
    // The most figures caught at once (the formation's); reserved so catching allocates nothing.
    static constexpr size_t MaxCaught = 16;

    GlueZone();

    Engine::Collider* ZoneCollider() const;
    // Sticky: the trigger volume on.
    void SetSticky(bool sticky);
    bool IsSticky() const;
    const std::vector<Engine::Ref<GluePlayer>>& Caught() const { return _players; }
    // The patch's own look, whose colour alpha the manager animates.
    std::shared_ptr<Engine::Material> ZoneMaterial() const;

    // Frees him when he is stuck; he leaves the list.
    void FreePlayer(GluePlayer& player);
    // The patch has gone: everyone still caught is freed.
    void GlueZoneEnded();

    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    std::vector<Engine::Ref<GluePlayer>> _players;
    Engine::Ref<Engine::Collider> _zoneCollider;
};

} // namespace Zorvex::Project
