#include "game/core/props/BullseyeTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/props/ObjectTrajectory.h"

namespace Zorvex::Project {

void BullseyeTarget::SetFigure(Player* figure) { (void)figure; }
Player* BullseyeTarget::Figure() const { return nullptr; }
void BullseyeTarget::SetNavAgent(Engine::NavAgent* agent) { (void)agent; }
Engine::MeshRenderer* BullseyeTarget::RingRenderer() const { return _ringRenderer.Get(); }

void BullseyeTarget::OnCreate() {}
void BullseyeTarget::OnUpdate() {}
void BullseyeTarget::Initialize(TargetSize size, bool stationary) {
    _size = size;
    _stationary = stationary;
}
void BullseyeTarget::StopMotion() {}
Engine::Routine BullseyeTarget::DelayedDestroy(float /*seconds*/, bool /*timedOut*/) { co_return; }
Engine::Color BullseyeTarget::HexToRGB(std::string_view /*text*/) { return Engine::Color::White(); }
void BullseyeTarget::SetTrajectory(std::shared_ptr<ObjectTrajectory> path) { _trajectory = std::move(path); }
void BullseyeTarget::StartMotion() {}
void BullseyeTarget::UpdateColor() {}
void BullseyeTarget::OnPathMoved(glm::vec3 /*position*/) {}
void BullseyeTarget::ApplyRingColor(const Engine::Color& color) { _currentColor = color; }

} // namespace Zorvex::Project
