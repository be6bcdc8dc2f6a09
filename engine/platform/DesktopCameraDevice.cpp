/*
 * Answers camera calls where there is no camera. TakePhoto only queues its callback; OnPhase
 * answers the queue with no picture at the input step, so a callback does not run inside the call
 * that asked.
 */
#include "engine/platform/DesktopCameraDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>

namespace Engine {

std::unique_ptr<ICameraDevice> ICameraDevice::MakeDesktop(Scene& scene) {
    return std::make_unique<DesktopCameraDevice>(scene);
}

DesktopCameraDevice::DesktopCameraDevice(Scene& scene) { scene.SubscribePhase(FramePhase::Input, *this); }

bool DesktopCameraDevice::SetCurrentCamera(int index) {
    if (index == NoCamera) return true;
    Log::Warning("[DesktopCameraDevice]SetCurrentCamera- There is no camera " + std::to_string(index) +
                 " on the desktop");
    return false;
}

void DesktopCameraDevice::TakePhoto(PhotoTaken taken) {
    if (taken) _pending.push_back(std::move(taken));
}

void DesktopCameraDevice::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || _pending.empty()) return;
    // A callback may ask for another photo; that goes into the other list, leaving this loop's
    // list unchanged until the next frame.
    _answering.swap(_pending);
    for (PhotoTaken& taken : _answering) taken(std::nullopt);
    _answering.clear();
}

} // namespace Engine
