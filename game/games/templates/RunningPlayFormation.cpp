/*
 * Creates the twelve marker objects of the run defence under one parent object and hands them to
 * the logic's formation handler.
 */
#include "game/games/templates/RunningPlayFormation.h"

namespace Zorvex::Project::Templates::RunningPlayFormationDetail {

void PlaceSpots(Engine::Scene& scene, RunningPlayLogic& logic, const RunningFormationLayout& layout) {
    // These names, layout.spots and spotMarkers share one order: index 5 is CornerbackLeft, at
    // (-21, 0, 18) in the default layout. Reordering one of them alone would put a name on the
    // wrong place.
    static constexpr std::array<const char*, 12> SpotNames{
        "LinebackerFarLeft", "LinebackerLeft",  "LinebackerCentre", "LinebackerRight",  "LinebackerFarRight",
        "CornerbackLeft",    "CornerbackRight", "ScrimmageFarLeft", "ScrimmageLeft",    "ScrimmageCentre",
        "ScrimmageRight",    "ScrimmageFarRight"};
    Engine::SceneObject& spots = scene.CreateObject("Spots", &logic.GetTransform());
    for (size_t i = 0; i < SpotNames.size(); ++i) {
        Engine::SceneObject& spot = scene.CreateObject(SpotNames[i], &spots.GetTransform());
        spot.GetTransform().SetLocalPosition(layout.spots[i]);
        logic.formationHandler->spotMarkers[i] = &spot;
    }
}

} // namespace Zorvex::Project::Templates::RunningPlayFormationDetail
