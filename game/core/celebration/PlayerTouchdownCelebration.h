#pragma once

#include "engine/anim/AnimationGraph.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/data/records/DanceMove.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class PlayAnimationQueuePlayable;
class VirtualCameras;

// A figure's touchdown dance: three moves of one group of the data manager's list played in a
// loop through an animation graph, a football prop shown in the moves that use one, the stadium's
// cinematic cameras switched to each move's angle and a sound for some moves.
class PlayerTouchdownCelebration final : public Engine::Component {
public:
    static constexpr std::string_view GeneratedParentName = "GeneratedParent";
    static constexpr std::string_view FootballPropName = "football_geo";
    static constexpr std::string_view FootballPropTemplate = "Games/AnimationBall";
    static constexpr std::string_view OutputName = "Animation";
    static constexpr std::string_view RandomStream = "Celebration";
    static constexpr int MovesPerSequence = 3;
    static constexpr int CelebrateSequenceState = 17;
    static constexpr int IdleState = 1;
    static constexpr std::string_view DanceMoveKeys[MovesPerSequence] = {"DanceMove1", "DanceMove2", "DanceMove3"};

    // Raised with the index in the sequence of the move that has just started.
    Engine::Delegate<void(int)> OnAnimationIndexChanged;

    // False when the list could not be read (DanceMoves is then empty).
    bool Load();
    void Reset();
    // Writes the ids of the first three moves and saves the store; false when there are fewer
    // than three moves or the store could not be written.
    bool Save();
    // A sequence of three moves to play.
    bool HasCreatedDanceSequence() const;
    // Plays three moves of one group, looping; with fewer moves than that, the moves there are.
    void PlayAnimation();
    // One move without camera changes or sounds; none stops the dance and plays nothing.
    void PreviewAnimation(const DanceMove* danceMove);
    void StopAnimation();

    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    const std::vector<DanceMove>& DanceMoves() const { return _danceMoves; }
    void SetDanceMoves(std::vector<DanceMove> moves) { _danceMoves = std::move(moves); }
    // Template setting: a celebration that leaves the cinematic cameras alone never touches them.
    void SetControlsVirtualCameras(bool controls) { _controlsVirtualCameras = controls; }
    bool ControlsVirtualCameras() const { return _controlsVirtualCameras; }

    Engine::SceneObject* FootballProp() const { return _footballProp.Get(); }
    Engine::SceneObject* GeneratedParent() const { return _generatedParent.Get(); }
    const Engine::AnimationGraph& Graph() const { return _graph; }
    // Index in DanceMoves of the first move of the sequence playing.
    int GroupStart() const { return _groupStart; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreatePlayableGraph(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clipsToPlay, bool subscribeEvents);
    void DestroyGraph();
    void OnAnimationClipChanged(int clipNum);
    void UpdateDanceMoveEffects(const DanceMove* danceMove, bool updateCameraAngle);
    void SetupFootballProp();
    void SetAnimState(int state);
    // The stadium's cinematic cameras (the game controller's), when this component drives them.
    VirtualCameras* Cameras() const;

    bool _controlsVirtualCameras = true;
    Engine::Ref<Engine::Animator> _animator;
    bool _isAnimationPlaying = false;
    std::vector<DanceMove> _danceMoves;
    Engine::AnimationGraph _graph;
    Engine::Ref<Engine::SceneObject> _generatedParent;
    std::vector<PlayAnimationQueuePlayable*> _queueNodes;  // owned by the graph
    Engine::Ref<VirtualCameras> _virtualCameras;
    Engine::Ref<Engine::SceneObject> _footballProp;
    int _groupStart = 0;
};

} // namespace Zorvex::Project
