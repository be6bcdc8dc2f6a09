/*
 * Runs a touchdown dance from a list of moves. PlayAnimation picks a group of moves and
 * CreatePlayableGraph turns their clips into a looping graph. Each time a clip starts, the graph's
 * queue calls OnAnimationClipChanged, which maps the clip back to its move and updates prop,
 * camera and sound. The start of the group links the two sides, so it has to be set before the
 * graph plays. PreviewAnimation uses the same graph without that callback.
 */
#include "game/core/celebration/PlayerTouchdownCelebration.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/PrefsManager.h"
#include "game/core/cameras/VirtualCameras.h"
#include "game/core/celebration/PlayAnimationQueuePlayable.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

constexpr int AnimStateId = Engine::Animator::StringToHash("AnimState");

// Compares the exact move name; an empty result means that the move has no sound.
std::string_view SoundOf(const std::string& moveName) {
    if (moveName == "Camera Throw") return AssetPaths::Audio::Player_Throws_Ball_After_TD;
    if (moveName == "Hammer") return AssetPaths::Audio::Player_Does_HammerTime;
    if (moveName == "Celebrate") return AssetPaths::Audio::Player_Breakdances;
    return {};
}

} // namespace

void PlayerTouchdownCelebration::OnCreate() {
    Engine::Transform& figure = GetTransform();
    // Puts a new object between the figure and its old parent, at the figure's position and
    // rotation but with scale 1. The check keeps a repeated call from adding another level.
    if (!_generatedParent) {
        Engine::SceneObject& parent = GetScene().CreateObject(std::string(GeneratedParentName), figure.Parent());
        parent.GetTransform().SetPositionAndRotation(figure.Position(), figure.Rotation());
        parent.GetTransform().SetLocalScale(glm::vec3(1.0f));
        figure.SetParent(&parent.GetTransform(), true);
        _generatedParent = &parent;
    }
    _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    if (GameController* root = GameController::Instance())
        _virtualCameras = dynamic_cast<VirtualCameras*>(root->VirtualCameras());
    if (VirtualCameras* cameras = Cameras()) {
        cameras->SetTarget(&figure);
        cameras->SetDefaultCamera();
    }
    SetupFootballProp();
}

void PlayerTouchdownCelebration::OnDestroy() {
    DestroyGraph();
}

void PlayerTouchdownCelebration::SetupFootballProp() {
    // A prop that is already a child is taken as it is. Otherwise one is made from the template
    // and hidden; if that fails the reference stays empty, and the dance runs without a prop.
    if (Engine::Transform* child = GetTransform().Find(FootballPropName)) {
        _footballProp = &child->GetSceneObject();
        return;
    }
    GameController* root = GameController::Instance();
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(FootballPropTemplate) : nullptr;
    Engine::SceneObject* prop = source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
    if (!prop) return;
    prop->SetName(std::string(FootballPropName));
    prop->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    prop->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    prop->GetTransform().SetLocalScale(glm::vec3(1.0f));
    prop->SetActive(false);
    _footballProp = prop;
}

bool PlayerTouchdownCelebration::Load() {
    GameController* root = GameController::Instance();
    if (!root || !root->DataManager()) {
        Engine::Log::Warning("[PlayerTouchdownCelebration]Load- No data manager; no dance moves");
        // Drops moves from an earlier load, so that HasCreatedDanceSequence is false after a
        // failure.
        _danceMoves.clear();
        return false;
    }
    Reset();
    return true;
}

void PlayerTouchdownCelebration::Reset() {
    GameController* root = GameController::Instance();
    // Without a data manager the present list stays as it is; Load deals with that case before
    // calling this.
    if (DataManager* data = root ? root->DataManager() : nullptr) _danceMoves = data->DanceMoves();
}

bool PlayerTouchdownCelebration::Save() {
    if (static_cast<int>(_danceMoves.size()) < MovesPerSequence) {
        Engine::Log::Warning("[PlayerTouchdownCelebration]Save- Fewer than three dance moves; nothing stored");
        return false;
    }
    GameController* root = GameController::Instance();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    if (!prefs) return false;
    for (int i = 0; i < MovesPerSequence; ++i)
        prefs->SetString(DanceMoveKeys[i], _danceMoves[static_cast<size_t>(i)].guid.ToString());
    prefs->Save();
    // A failed write leaves the manager dirty.
    return !prefs->IsDirty();
}

bool PlayerTouchdownCelebration::HasCreatedDanceSequence() const {
    return static_cast<int>(_danceMoves.size()) >= MovesPerSequence;
}

void PlayerTouchdownCelebration::SetAnimState(int state) {
    // An animator without this parameter is left alone, as is a figure without an animator.
    if (Engine::Animator* animator = _animator.Get(); animator && animator->HasParameter(AnimStateId))
        animator->SetInteger(AnimStateId, state);
}

void PlayerTouchdownCelebration::PlayAnimation() {
    StopAnimation();
    _isAnimationPlaying = true;
    SetAnimState(CelebrateSequenceState);
    const int count = static_cast<int>(_danceMoves.size());
    if (count == 0) {
        Engine::Log::Warning("[PlayerTouchdownCelebration]PlayAnimation- No dance moves to play");
        return;
    }
    // Counts full groups only, but at least one. With 7 moves there are 2 groups, starting at 0 or
    // 3, and the move at index 6 is not played. With 2 moves there is 1 group, and the length
    // below becomes 2.
    const int groups = std::max(1, count / MovesPerSequence);
    _groupStart = MovesPerSequence * GetScene().GetRandom().Stream(RandomStream).Range(0, groups);
    const int length = std::min(MovesPerSequence, count - _groupStart);
    std::vector<std::shared_ptr<Engine::AnimationClip>> clips;
    clips.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) clips.push_back(_danceMoves[static_cast<size_t>(_groupStart + i)].animationClip);
    CreatePlayableGraph(clips, true);
    if (VirtualCameras* cameras = Cameras()) {
        cameras->UseVirtualCameras(true);
        cameras->SetTarget(&GetTransform());
    }
}

void PlayerTouchdownCelebration::PreviewAnimation(const DanceMove* danceMove) {
    StopAnimation();
    _isAnimationPlaying = true;
    SetAnimState(CelebrateSequenceState);
    // Passing false leaves the camera alone here; the default view is chosen just below instead.
    UpdateDanceMoveEffects(danceMove, false);
    if (VirtualCameras* cameras = Cameras()) {
        cameras->SetDefaultCamera();
        cameras->SetTarget(&GetTransform());
    }
    if (danceMove) CreatePlayableGraph({danceMove->animationClip}, false);
}

void PlayerTouchdownCelebration::StopAnimation() {
    _isAnimationPlaying = false;
    SetAnimState(IdleState);
    if (Engine::SceneObject* prop = _footballProp.Get()) prop->SetActive(false);
    // Stops the graph but keeps it; CreatePlayableGraph or OnDestroy destroys it later.
    if (_graph.IsValid()) _graph.Stop();
}

void PlayerTouchdownCelebration::CreatePlayableGraph(const std::vector<std::shared_ptr<Engine::AnimationClip>>& clipsToPlay,
                                                     bool subscribeEvents) {
    DestroyGraph();
    _graph = Engine::AnimationGraph::Create(GetScene(), "TouchdownCelebration");
    auto behaviour = std::make_unique<PlayAnimationQueuePlayable>();
    // Taken before the move below, which hands ownership to the graph and leaves the unique_ptr
    // empty.
    PlayAnimationQueuePlayable* queue = behaviour.get();
    Engine::AnimationNode node = _graph.CreateScriptNode(std::move(behaviour));
    queue->Initialize(clipsToPlay, node, _graph);
    // Added before Play, so that the start of the first clip is reported too.
    if (subscribeEvents) queue->OnAnimationClipChanged.Add({this, &PlayerTouchdownCelebration::OnAnimationClipChanged});
    _queueNodes.push_back(queue);
    if (Engine::Animator* animator = _animator.Get()) _graph.CreateAnimationOutput(OutputName, *animator, node);
    _graph.Play();
}

void PlayerTouchdownCelebration::DestroyGraph() {
    // The queues belong to the graph, so their handlers are cleared and the raw pointers dropped
    // before the graph is destroyed. Afterwards no queue can call back into this component.
    for (PlayAnimationQueuePlayable* queue : _queueNodes) queue->OnAnimationClipChanged.Clear();
    _queueNodes.clear();
    if (_graph.IsValid()) _graph.Destroy();
    _graph = {};
}

void PlayerTouchdownCelebration::OnAnimationClipChanged(int clipNum) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    if (OnAnimationIndexChanged) OnAnimationIndexChanged(clipNum);
    // clipNum counts within the sequence, not the whole list: with a group start of 3, clip 2 is
    // move 5.
    const int index = _groupStart + clipNum;
    // The list can be replaced through SetDanceMoves or Load while an older graph still plays, so
    // the index may no longer fit.
    if (index < 0 || index >= static_cast<int>(_danceMoves.size())) return;
    const DanceMove& move = _danceMoves[static_cast<size_t>(index)];
    UpdateDanceMoveEffects(&move, true);
    if (const std::string_view sound = SoundOf(move.name); !sound.empty()) UI::UiSound::Play(sound);
}

void PlayerTouchdownCelebration::UpdateDanceMoveEffects(const DanceMove* danceMove, bool updateCameraAngle) {
    // Hidden for a null move as well as for one that doesn't use the ball.
    if (Engine::SceneObject* prop = _footballProp.Get()) prop->SetActive(danceMove && danceMove->usesFootballProp);
    VirtualCameras* cameras = updateCameraAngle ? Cameras() : nullptr;
    if (!cameras) return;
    if (danceMove)
        cameras->UseCamera(danceMove->cameraAngle);
    else
        cameras->UseRandomCamera();
}

VirtualCameras* PlayerTouchdownCelebration::Cameras() const {
    return _controlsVirtualCameras ? _virtualCameras.Get() : nullptr;
}

} // namespace Zorvex::Project
