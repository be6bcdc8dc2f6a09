#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class ConveyorBeltsSegmentController;

// A block of four rows of belts ("Games/ConveyorBelts/ConveyorBeltChunk"), set from a layout of 32
// characters: the first eight set the row in slot 3 (the farthest up-field), the next eight slot 2,
// then slot 1, and the last eight slot 0.
class ConveyorBeltsChunkController : public Engine::Component {
public:
    static constexpr int SEGMENT_LENGTH = 8;
    static constexpr std::string_view InvalidDataMessage = "Data is invalid!";

    void SetSegments(std::vector<Engine::Ref<ConveyorBeltsSegmentController>> segments) { _segments = std::move(segments); }
    const std::vector<Engine::Ref<ConveyorBeltsSegmentController>>& Segments() const { return _segments; }
    const std::string& ChunkData() const { return _chunkData; }

    void Initialize(std::string_view layout);
    void EnableConveyorBelts(bool enabled);

private:
    // A row the layout is too short for is hidden (and logged): left as it was, it would show the
    // belts of an earlier play.
    void SetupSegments();

    std::vector<Engine::Ref<ConveyorBeltsSegmentController>> _segments;
    std::string _chunkData;
};

} // namespace Zorvex::Project
