/*
 * Lays belts on the field for each play and decides when they run. Once the players are known, a
 * pool of hidden chunks is made; SetupPlay then places the chunks from the line of scrimmage and
 * gives each placed one a layout. The belts are switched on at the snap and off at the tackle, and
 * both calls pass from chunk to row to belt. The same chunks serve every play, so each setup must
 * show or hide them afresh.
 */
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsChunkController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsPlayer.h"

#include <algorithm>

namespace Zorvex::Project {

// Within a play a key is added once at most, so twelve places are enough and the list never has to
// grow.
ConveyorBeltsLogic::ConveyorBeltsLogic() { _usedIndices.reserve(ConveyorBeltLayouts.size()); }
ConveyorBeltsLogic::~ConveyorBeltsLogic() = default;

void ConveyorBeltsLogic::OnPlayersDetermined() {
    // Players who already have the component are skipped, since a second one would be a separate
    // store of pushes.
    for (const Engine::Ref<Player>& ref : Players())
        if (Player* player = ref.Get(); player && !player->GetComponent<ConveyorBeltsPlayer>())
            player->GetSceneObject().AddComponent<ConveyorBeltsPlayer>();
    for (const Engine::Ref<Player>& ref : DefensivePlayers)
        if (Player* defender = ref.Get()) defender->SetCharacterType(Player::PlayerType::Bad);
    SpawnConveyorBelts(NUMBER_OF_CONVEYORBELTCHUNKS_TO_FILL_FIELD);
}

void ConveyorBeltsLogic::SpawnConveyorBelts(int count) {
    Engine::Scene& scene = GetScene();
    Engine::SceneObject& holder = scene.CreateObject(std::string(ChunksName), &GetTransform());
    const Engine::TemplatePtr chunk = Engine::Resources::LoadTemplate(AssetPaths::Game::ConveyorBelts::ConveyorBeltChunk);
    _chunks.clear();
    // If the template can't be loaded, the loop ends at once and the game is played without
    // chunks.
    for (int i = 0; i < count && chunk; ++i) {
        Engine::SceneObject* made = scene.Instantiate(chunk, &holder.GetTransform());
        ConveyorBeltsChunkController* controller = made ? made->GetComponent<ConveyorBeltsChunkController>() : nullptr;
        if (!controller) continue;
        // Chunks wait hidden until SetupConveyorBelts gives them a place and a layout.
        made->SetActive(false);
        _chunks.emplace_back(controller);
    }
}

std::shared_ptr<RunningPlay> ConveyorBeltsLogic::SetupPlay() {
    std::shared_ptr<RunningPlay> play = RunningPlayLogic::SetupPlay();
    if (!play) return play;
    // The logic's own world z is taken as the line of scrimmage.
    SetupConveyorBelts(GetTransform().Position().z);
    EnableConveyorBelts(false);
    return play;
}

void ConveyorBeltsLogic::SetupConveyorBelts(float lineOfScrimmage) {
    _usedIndices.clear();
    for (size_t i = 0; i < _chunks.size(); ++i) {
        ConveyorBeltsChunkController* chunk = _chunks[i].Get();
        if (!chunk) continue;
        // With the line at z = -25 the chunks come to -15, 25, 65, 105 and 145: the first three
        // are placed and the last two hidden. The chunk at 65 has its row centres at 70, 80, 90
        // and 100, so its two far rows hide themselves.
        const float z = lineOfScrimmage + CHUNK_LOS_OFFSET + CHUNK_DISTANCE_OFFSET * static_cast<float>(i);
        if (z < TOUCHDOWN_DISTANCE) {
            const std::string_view layout = GetRandomChunkData();
            chunk->GetSceneObject().SetActive(true);
            // The position must be set before Initialize, because each row compares its world z
            // with its limit there.
            chunk->GetTransform().SetPosition({0.0f, 0.0f, z});
            chunk->Initialize(layout);
        } else {
            chunk->GetSceneObject().SetActive(false);
        }
    }
}

std::string_view ConveyorBeltsLogic::GetRandomChunkData() {
    std::array<int, ConveyorBeltLayouts.size()> unused{};
    int left = 0;
    // Gathers the free keys at the front of the array: with 3 and 7 used it starts 0, 1, 2, 4, 5,
    // 6, 8 and `left` ends at 10.
    for (int key = 0; key < static_cast<int>(ConveyorBeltLayouts.size()); ++key)
        if (std::find(_usedIndices.begin(), _usedIndices.end(), key) == _usedIndices.end()) unused[static_cast<size_t>(left++)] = key;
    Engine::Random& random = Engine::Random::Stream(RANDOM_STREAM);
    // A play set up with five chunks draws five layouts at most, so it does not get here by
    // itself.
    if (left == 0) {
        Engine::Log::Warning("[ConveyorBeltsLogic] Every layout is used in this play; one repeats");
        return ConveyorBeltLayouts[static_cast<size_t>(random.Range(0, static_cast<int>(ConveyorBeltLayouts.size())))];
    }
    // This relies on Range leaving out its upper bound, as `left` is one past the last key
    // gathered.
    const int key = unused[static_cast<size_t>(random.Range(0, left))];
    _usedIndices.push_back(key);
    return ConveyorBeltLayouts[static_cast<size_t>(key)];
}

void ConveyorBeltsLogic::EnableConveyorBelts(bool enabled) {
    for (const Engine::Ref<ConveyorBeltsChunkController>& ref : _chunks)
        if (ConveyorBeltsChunkController* chunk = ref.Get()) chunk->EnableConveyorBelts(enabled);
}

void ConveyorBeltsLogic::SnapBall() {
    // The belts are already running when the base class starts the play.
    EnableConveyorBelts(true);
    RunningPlayLogic::SnapBall();
}

void ConveyorBeltsLogic::OnRunningbackTackled() {
    RunningPlayLogic::OnRunningbackTackled();
    EnableConveyorBelts(false);
}

} // namespace Zorvex::Project
