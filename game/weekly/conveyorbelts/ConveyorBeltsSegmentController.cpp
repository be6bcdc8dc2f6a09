/*
 * Sets up one row of belts from its group of characters, or hides the whole row when it lies too
 * far up-field. The row must already stand at its place in the world when Initialize is called.
 */
#include "game/weekly/conveyorbelts/ConveyorBeltsSegmentController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/weekly/conveyorbelts/ConveyorBelt.h"

namespace Zorvex::Project {

void ConveyorBeltsSegmentController::Initialize(std::string_view group) {
    if (GetTransform().Position().z > MAX_DISTANCE) {
        GetSceneObject().SetActive(false);
        return;
    }
    // An earlier play may have hidden this row, so it has to be shown again.
    GetSceneObject().SetActive(true);
    for (size_t k = _conveyorBelts.size(); k-- > 0;)
        if (ConveyorBelt* belt = _conveyorBelts[k].Get()) belt->Setup(k < group.size() ? ConveyorBelt::DigitOf(group[k]) : 0);
}

void ConveyorBeltsSegmentController::EnableConveyorBelts(bool enabled) {
    for (const Engine::Ref<ConveyorBelt>& ref : _conveyorBelts)
        if (ConveyorBelt* belt = ref.Get()) belt->SetEnable(enabled);
}

} // namespace Zorvex::Project
