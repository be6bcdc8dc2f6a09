/*
 * Grants each permission asked for, but not at once: Request queues the callback and OnPhase
 * answers it at the next input step. Callers thus get their answer after Request has returned. The
 * two name functions give text for the enum values.
 */
#include "engine/platform/DesktopPermissions.h"

#include "engine/core/Scene.h"

namespace Engine {

const char* PermissionName(Permission permission) {
    switch (permission) {
    case Permission::Camera: return "camera";
    case Permission::Storage: return "storage";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

const char* PermissionAnswerName(PermissionAnswer answer) {
    switch (answer) {
    case PermissionAnswer::Granted: return "granted";
    case PermissionAnswer::Denied: return "denied";
    case PermissionAnswer::DeniedForGood: return "denied for good";
    }
    return "unknown";
}

std::unique_ptr<IPermissions> IPermissions::MakeDesktop(Scene& scene) {
    return std::make_unique<DesktopPermissions>(scene);
}

DesktopPermissions::DesktopPermissions(Scene& scene) { scene.SubscribePhase(FramePhase::Input, *this); }

void DesktopPermissions::Request(Permission, Answered answered) {
    // An empty callback is dropped here, so OnPhase can call each entry without a check.
    if (answered) _pending.push_back(std::move(answered));
}

void DesktopPermissions::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || _pending.empty()) return;
    // A callback that asks again is answered at the next frame.
    _answering.swap(_pending);
    for (Answered& answered : _answering) answered(PermissionAnswer::Granted);
    _answering.clear();
}

} // namespace Engine
