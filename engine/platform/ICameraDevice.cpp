/*
 * Answers common camera questions from the virtual CameraCount, Info and CurrentCamera, so an
 * implementation supplies only those.
 */
#include "engine/platform/ICameraDevice.h"

namespace Engine {

const char* FlashModeName(FlashMode mode) {
    switch (mode) {
    case FlashMode::Off: return "off";
    case FlashMode::On: return "on";
    case FlashMode::Auto: return "auto";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}

int ICameraDevice::FrontCamera() const {
    for (int i = 0; i < CameraCount(); ++i)
        if (Info(i)->frontFacing) return i;
    return NoCamera;
}

int ICameraDevice::RearCamera() const {
    for (int i = 0; i < CameraCount(); ++i)
        if (!Info(i)->frontFacing) return i;
    return NoCamera;
}

bool ICameraDevice::IsFrontFacing() const {
    // Info is null for NoCamera, so the answer is false when no camera is current.
    const CameraInfo* info = Info(CurrentCamera());
    return info && info->frontFacing;
}

bool ICameraDevice::FlashSupported() const {
    const CameraInfo* info = Info(CurrentCamera());
    return info && info->flashSupported;
}

} // namespace Engine
