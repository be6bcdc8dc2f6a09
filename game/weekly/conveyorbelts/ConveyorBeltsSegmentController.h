#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Zorvex::Project {

class ConveyorBelt;

// One row of a chunk: its eight belts, set from eight layout characters (character k sets belt k).
// A row lying beyond the end zone's near part (world z above MAX_DISTANCE) stays hidden.
class ConveyorBeltsSegmentController : public Engine::Component {
public:
    static constexpr float MAX_DISTANCE = 82.0f;

    void SetBelts(std::vector<Engine::Ref<ConveyorBelt>> belts) { _conveyorBelts = std::move(belts); }
    const std::vector<Engine::Ref<ConveyorBelt>>& Belts() const { return _conveyorBelts; }

    // A character missing at the end of a short group counts as 0: that belt is hidden.
    void Initialize(std::string_view group);
    void EnableConveyorBelts(bool enabled);

private:
    std::vector<Engine::Ref<ConveyorBelt>> _conveyorBelts;
};

} // namespace Zorvex::Project
