#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>

namespace Engine {
class Material;
}

namespace Zorvex::Project {

class Field;
class GlueZone;
class Player;

// Places the glue game's one patch a little ahead of a figure, fades it in pulsing for 1.5 s, makes
// it sticky for 3 s and removes it. The patch is made once and reused for every placement.
class GlueZoneManager : public Engine::Component {
public:
    static constexpr float FADE_IN_DURATION = 1.5f;
    static constexpr float GLUE_LIFETIME = 3.0f;
    static constexpr float GLUE_ZONE_HALF_LENGTH = 11.0f;
    static constexpr float GLUE_ZONE_HALF_WIDTH = 11.5f;
    static constexpr float MIN_ZONE_DISTANCE = 15.0f;
    static constexpr float MAX_ZONE_DISTANCE = 25.0f;
    static constexpr float HORIZONTAL_OFFSET_MAX = 15.0f;
    static constexpr float LEFT_FIELD_POSITION = -35.0f;
    static constexpr float RIGHT_FIELD_POSITION = 35.0f;
    static constexpr float FIELD_LENGTH_MAX = 75.0f;
    static constexpr float PULSE_ALPHA = 0.8f;
    static constexpr float PULSE_SECONDS = 0.5f;
    static constexpr std::string_view RANDOM_STREAM = "TheFieldIsGlue";
    static constexpr std::string_view NullMaterialWarning = "_zoneMaterial was null.";

    // Raised when the patch is removed.
    Engine::Event<void()> OnRemoveGlue;

    // Template settings; without a material the patch's own is taken when it is made.
    void SetGlueZoneTemplate(Engine::TemplatePtr zone) { _glueZoneTemplate = std::move(zone); }
    void SetZoneMaterial(std::shared_ptr<Engine::Material> material) { _zoneMaterial = std::move(material); }
    GlueZone* ActiveZone() const;

    void SpawnGlueZone();
    // The patch at the player's position + (-15..15, 0, 15..25), kept inside x -23.5..23.5 and
    // z <= 64 so that it lies whole on the field.
    void SetupGlueInFrontOfPlayer(const Player& player, const Field* field);
    void Reset() { RemovePreviousZone(); }
    // The patch gone with everything pending on it (its pulse and its two timers, so that none of
    // them acts on the next patch), and OnRemoveGlue raised.
    void RemovePreviousZone();
    // Where a patch for a figure at `position` lies, from two draws in 0..1.
    static glm::vec3 PlacementFor(const glm::vec3& position, float across, float ahead);

    void SetMaterialAlpha(float alpha);
    Engine::Color GetMaterialColor() const;

    void OnDestroy() override;

private:
    void BecomeSticky();
    void CancelPending();

    Engine::TemplatePtr _glueZoneTemplate;
    std::shared_ptr<Engine::Material> _zoneMaterial;
    Engine::Ref<GlueZone> _activeZone;
};

} // namespace Zorvex::Project
