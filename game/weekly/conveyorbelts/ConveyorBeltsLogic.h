#pragma once

#include "engine/core/Ref.h"
#include "game/games/RunningPlayLogic.h"

#include <array>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class ConveyorBeltsChunkController;

// The conveyor belts game's run play ("Games/ConveyorBelts/ConveyorBeltsFormation"): the run play
// of every weekly running game, on a field laid with up to five chunks of belts from the line of
// scrimmage up-field, each with a layout of its own drawn for the play. Every player is pushed by
// the belts he stands on; the belts run from the snap to the tackle (and stop when the play is
// scored).
class ConveyorBeltsLogic : public RunningPlayLogic {
public:
    static constexpr float CHUNK_DISTANCE_OFFSET = 40.0f;
    static constexpr float CHUNK_LOS_OFFSET = 10.0f;
    // World z from which on no chunk is placed.
    static constexpr float TOUCHDOWN_DISTANCE = 82.0f;
    static constexpr int NUMBER_OF_CONVEYORBELTCHUNKS_TO_FILL_FIELD = 5;
    static constexpr std::string_view ChunksName = "Conveyor Belts";
    // The named random stream the layouts are drawn from.
    static constexpr std::string_view RANDOM_STREAM = "ConveyorBelts";

    // The twelve layouts by key: four groups of eight belts, the farthest row first (see
    // ConveyorBeltsChunkController); 0 no belt, 1 up-field, 2 to +x, 3 back, 4 to -x.
    static constexpr std::array<std::string_view, 12> ConveyorBeltLayouts{
        "40011002040110200040020000042000", "00133100001001003330033300300300", "00211400002114000021140000211400",
        "10000001100000011000000112200441", "00200400002004000111111001111110", "02222110022221100110000001100000",
        "00100000001444000002210000010000", "44444444222222224444444422222222", "10000001100000011000000110333301",
        "00000000220000222210012222000022", "01100110000000000340023002100140", "00000000303003033131131301011010"};

    ConveyorBeltsLogic();
    ~ConveyorBeltsLogic() override;

    const std::vector<Engine::Ref<ConveyorBeltsChunkController>>& Chunks() const { return _chunks; }
    const std::vector<int>& UsedIndices() const { return _usedIndices; }

    std::shared_ptr<RunningPlay> SetupPlay() override;
    void SnapBall() override;
    void OnRunningbackTackled() override;

    // The chunks in range of a line of scrimmage at world z `lineOfScrimmage`, each with a layout of
    // its own (the play's draw starts afresh); the others hidden.
    void SetupConveyorBelts(float lineOfScrimmage);
    // A layout not yet used in this play, drawn uniformly among those left (so the draw always ends);
    // once all twelve are used, any layout again (logged).
    std::string_view GetRandomChunkData();
    void EnableConveyorBelts(bool enabled);

protected:
    // Every player on the belts; the defence graded Bad (each snap grades it again); the chunks made.
    void OnPlayersDetermined() override;

private:
    void SpawnConveyorBelts(int count);

    std::vector<Engine::Ref<ConveyorBeltsChunkController>> _chunks;
    std::vector<int> _usedIndices;
};

} // namespace Zorvex::Project
