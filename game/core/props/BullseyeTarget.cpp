/*
 * Runs a target whose ring changes colour as its lifetime runs out and which is taken away when
 * time is up or after a hit. Initialize sets size, speed, score and countdown, and needs the ring
 * and figure to be set by then; calling it again readies the same target for another use. OnUpdate
 * counts down and calls BeginRemoval on a timeout, while a hit comes in through the same method
 * with timedOut false. The routine behind it waits, raises OnTargetDestroyed and then destroys the
 * object if it is still active.
 */
#include "game/core/props/BullseyeTarget.h"

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/routine/Routines.h"
#include "game/core/players/Player.h"
#include "game/core/props/ObjectTrajectory.h"

#include <glm/geometric.hpp>

#include <string>

namespace Zorvex::Project {

namespace {

// Reads two hex digits from position `at`: "8D" gives 8 * 16 + 13 = 141. Text that is too short
// gives 0, and a character that is no hex digit counts as 0, so "G1" gives 1.
int HexByte(std::string_view text, size_t at) {
    if (at + 2 > text.size()) return 0;
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        value *= 16;
        if (c >= '0' && c <= '9') value += c - '0';
        else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
    }
    return value;
}

} // namespace

void BullseyeTarget::SetFigure(Player* figure) { _figure = figure; }
Player* BullseyeTarget::Figure() const { return _figure.Get(); }
void BullseyeTarget::SetNavAgent(Engine::NavAgent* agent) { _agent = agent; }

Engine::MeshRenderer* BullseyeTarget::RingRenderer() const {
    // The search is repeated until a renderer is found and then kept, so a ring that was not there
    // in OnCreate is still picked up later.
    if (!_ringRenderer) {
        if (Engine::SceneObject* ring = _ring.Get()) _ringRenderer = ring->GetComponentInChildren<Engine::MeshRenderer>(true);
    }
    return _ringRenderer.Get();
}

void BullseyeTarget::OnCreate() { RingRenderer(); }

// Drops '#' and "0x" before reading, so "#FF0000", "0xFF0000" and "FF0000" give the same red.
// Alpha is read only when exactly eight digits remain and is otherwise 255; "00FF0C8D" becomes 0,
// 255, 12 and 141, each divided by 255.
Engine::Color BullseyeTarget::HexToRGB(std::string_view text) {
    std::string hex;
    hex.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') continue;
        if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            ++i;
            continue;
        }
        hex.push_back(text[i]);
    }
    const int r = HexByte(hex, 0);
    const int g = HexByte(hex, 2);
    const int b = HexByte(hex, 4);
    const int a = hex.size() == 8 ? HexByte(hex, 6) : 255;
    return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}

void BullseyeTarget::Initialize(TargetSize size, bool stationary) {
    _size = size;
    _stationary = stationary;
    Player* figure = _figure.Get();
    // The figure steers with the agent on its own object; the target keeps it to scale its radius.
    if (figure && !_agent) _agent = figure->Agent();
    // Ring scale and agent radius are kept once, because the lines below overwrite both. Read
    // afresh each time, a second Initialize as Small would scale a quarter down to a sixteenth.
    if (!_baseKept) {
        if (Engine::SceneObject* ring = _ring.Get()) _ringScale = ring->GetTransform().LocalScale();
        if (Engine::NavAgent* agent = _agent.Get()) _agentRadius = agent->Radius();
        _baseKept = true;
    }
    // A removal still waiting from the last use would otherwise take away the target that is just
    // being started again.
    Engine::StopRoutine(_removal);
    _removal = {};
    _removing = false;
    _hit = false;
    _lifetime = TARGET_LIFETIME;
    float scale = 1.0f;
    float speed = LARGE_TARGET_SPEED;
    _score = LARGE_TARGET_POINTS;
    if (size == TargetSize::Small) {
        scale = 0.25f;
        speed = SMALL_TARGET_SPEED;
        _score = SMALL_TARGET_POINTS;
    } else if (size == TargetSize::Medium) {
        scale = 0.5f;
        speed = MEDIUM_TARGET_SPEED;
        _score = MEDIUM_TARGET_POINTS;
    }
    if (Engine::SceneObject* ring = _ring.Get()) ring->GetTransform().SetLocalScale(_ringScale * scale);
    if (Engine::NavAgent* agent = _agent.Get()) agent->SetRadius(_agentRadius * scale);
    if (figure) figure->SetBaseSpeed(speed);
    Engine::MeshRenderer* ringRenderer = RingRenderer();
    // Has to follow the scaling of the ring, since it is measured from world bounds. It is 0.65 of
    // half their diagonal: a size of 3 by 4 by 0 has diagonal 5 and gives 1.625. Without a
    // renderer it is 0.
    _hitRadius = ringRenderer ? glm::length(ringRenderer->WorldBounds().Size()) * 0.5f * 0.65f : 0.0f;
    if (!stationary) _score *= 2;
    _remaining = _lifetime;
    _initialized = true;
    _green = HexToRGB("00FF0C8D");
    _yellow = HexToRGB("E0DD60FF");
    _red = HexToRGB("FF00008D");
    ApplyRingColor(_green);
}

void BullseyeTarget::OnUpdate() {
    if (!_initialized) return;
    _remaining -= Engine::Time::DeltaTime();
    const float f = _lifetime > 0.0f ? _remaining / _lifetime : 0.0f;
    // With a lifetime of 10 the ring is green above 6.6 remaining, yellow from there and red from
    // 3.3 down.
    const Engine::Color& color = f <= 0.33f ? _red : (f <= 0.66f ? _yellow : _green);
    if (!(color == _currentColor)) ApplyRingColor(color);
    // The countdown stays at or below 0 in later frames, so without _removing each of them would
    // restart the removal and its wait would not end. After a hit the removal already under way is
    // kept.
    if (_remaining <= 0.0f && !_removing && !_hit) {
        _removing = true;
        BeginRemoval(1.0f, true);
    }
}

void BullseyeTarget::BeginRemoval(float seconds, bool timedOut) {
    // Marks the target as hit, which keeps a later timeout from replacing this removal. A hit
    // during the wait after a timeout does replace that one, so only the newer removal raises the
    // event.
    if (!timedOut) _hit = true;
    Engine::StopRoutine(_removal);
    _removal = Engine::StartRoutine(*this, DelayedDestroy(seconds, timedOut), "DelayedDestroy");
}

void BullseyeTarget::ApplyRingColor(const Engine::Color& color) {
    _currentColor = color;
    Engine::MeshRenderer* renderer = RingRenderer();
    if (!renderer) return;
    const auto& materials = renderer->GetMaterials();
    if (materials.size() > 2 && materials[2]) materials[2]->SetColor("_TeamColor", color);
    // The placeholder ring draws with its first material: it shows the colour too.
    if (!materials.empty() && materials[0]) materials[0]->SetColor(Engine::Material::MAIN_COLOR, color);
}

void BullseyeTarget::StopMotion() {
    if (Player* figure = _figure.Get()) figure->StopNavigation();
}

Engine::Routine BullseyeTarget::DelayedDestroy(float seconds, bool timedOut) {
    // Another host may run this removal: the target can be gone by the time the wait is over.
    const Engine::Ref<BullseyeTarget> self(this);
    co_await Engine::WaitSeconds(seconds);
    if (!self || self->GetSceneObject().IsDestroyRequested()) co_return;
    Engine::SceneObject& object = self->GetSceneObject();
    // Cleared before the event, so a listener that calls Initialize does not stop the routine it
    // is being called from.
    self->_removal = {};
    self->OnTargetDestroyed.Raise(&object, timedOut);
    // A factory that spawns its targets again has put this one away.
    if (object.IsActiveSelf()) object.GetScene().Destroy(&object);
}

void BullseyeTarget::SetTrajectory(std::shared_ptr<ObjectTrajectory> path) {
    // Only the current path may move the target, so the handler leaves the old path before the new
    // one gets it. Setting the same path again still leaves one handler, and null just detaches.
    if (_trajectory) _trajectory->OnTrajectoryChanged.Remove(Engine::Delegate<void(glm::vec3)>(this, &BullseyeTarget::OnPathMoved));
    _trajectory = std::move(path);
    if (_trajectory) _trajectory->OnTrajectoryChanged += Engine::Delegate<void(glm::vec3)>(this, &BullseyeTarget::OnPathMoved);
}

void BullseyeTarget::StartMotion() {
    if (_trajectory && !_trajectory->IsInMotion()) _trajectory->StartTrajectoryMotion();
}

// Follows the path in x and z only; the height is held at 0.15, whatever arc the path has.
void BullseyeTarget::OnPathMoved(glm::vec3 position) { GetTransform().SetPosition(glm::vec3(position.x, 0.15f, position.z)); }

// Blends from green to red with the remaining share: 0.25 gives (0.75, 0.25, 0, 0.5). On an
// initialized target the next OnUpdate puts one of its three fixed colours back.
void BullseyeTarget::UpdateColor() {
    const float f = _lifetime > 0.0f ? _remaining / _lifetime : 0.0f;
    ApplyRingColor(Engine::Color(1.0f - f, f, 0.0f, 0.5f));
}

} // namespace Zorvex::Project
