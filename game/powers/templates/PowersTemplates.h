#pragma once

#include <string_view>

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
}

namespace Zorvex::Project {

// Registers this folder's templates under their paths, each unless one is registered there already.
class PowersTemplates {
public:
    // The HUD's power button: a UI object to place under an overlay (a `SpecialPowerButton` on its
    // root, the on-screen button "Fire1", the cooldown wedge and digit, the fill bar).
    static constexpr std::string_view SpecialPowerButtonPath = "Games/SuperPowers/SpecialPowerButton";
    static constexpr std::string_view FieldBarrierSystemPath = "Games/SuperPowers/FieldBarrierSystem";
    static constexpr std::string_view SpeedTrailPath = "FX/SpeedTrail";
    static constexpr std::string_view StealthFXPath = "FX/StealthFX";
    static constexpr std::string_view FlightTrailPath = "FX/FlightTrail";
    // The barrier system's effects: the beam between two pylons and a pylon's sparks.
    static constexpr std::string_view BarrierBeamPath = "FX/BarrierBeam";
    static constexpr std::string_view BarrierSparksPath = "FX/BarrierSparks";

    PowersTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    static Engine::SceneObject& BuildSpecialPowerButton(Engine::Scene& scene);
    static Engine::SceneObject& BuildFieldBarrierSystem(Engine::Scene& scene);
    static Engine::SceneObject& BuildSpeedTrail(Engine::Scene& scene);
    static Engine::SceneObject& BuildStealthFX(Engine::Scene& scene);
    static Engine::SceneObject& BuildFlightTrail(Engine::Scene& scene);
    static Engine::SceneObject& BuildBarrierBeam(Engine::Scene& scene);
    static Engine::SceneObject& BuildBarrierSparks(Engine::Scene& scene);
};

} // namespace Zorvex::Project
