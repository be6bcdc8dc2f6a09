/*
 * Cuts a chunk's layout string into fixed-size groups and hands one to each row, which sets its
 * own belts from it. Initialize copies the layout first, and SetupSegments then walks a view over
 * that copy. Switching the belts on or off is a separate pass over the same rows.
 */
#include "game/weekly/conveyorbelts/ConveyorBeltsChunkController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsSegmentController.h"

namespace Zorvex::Project {

void ConveyorBeltsChunkController::Initialize(std::string_view layout) {
    _chunkData.assign(layout);
    SetupSegments();
}

void ConveyorBeltsChunkController::SetupSegments() {
    std::string_view rest = _chunkData;
    // The test comes before the decrement, so four rows give slots 3, 2, 1, 0 and an empty list
    // never enters the body.
    for (size_t slot = _segments.size(); slot-- > 0;) {
        ConveyorBeltsSegmentController* segment = _segments[slot].Get();
        // With 20 characters, slots 3 and 2 take eight each, and the four left over hide slots 1
        // and 0.
        if (rest.size() < SEGMENT_LENGTH) {
            Engine::Log::Error(InvalidDataMessage);
            if (segment) segment->GetSceneObject().SetActive(false);
            rest = {};
            continue;
        }
        if (segment) segment->Initialize(rest.substr(0, SEGMENT_LENGTH));
        // A missing row still uses up its group, so the rows after it keep their own characters.
        rest.remove_prefix(SEGMENT_LENGTH);
    }
}

void ConveyorBeltsChunkController::EnableConveyorBelts(bool enabled) {
    for (const Engine::Ref<ConveyorBeltsSegmentController>& ref : _segments)
        if (ConveyorBeltsSegmentController* segment = ref.Get()) segment->EnableConveyorBelts(enabled);
}

} // namespace Zorvex::Project
