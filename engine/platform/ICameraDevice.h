#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneService.h"
#include "engine/image/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Scene;

enum class FlashMode : uint8_t { Off, On, Auto };

struct CameraResolution {
    int width = 0;
    int height = 0;
    bool operator==(const CameraResolution&) const = default;
};

// What a camera of the device is.
struct CameraInfo {
    std::string name;
    bool frontFacing = false;
    bool flashSupported = false;
};

// The device's cameras. One is current at a time (or none); the preview, resolutions and flash
// are those of the current camera. Start/Pause keep the camera; Release gives it back and leaves
// none current. Photos and the preview start arrive later, on the frame thread.
class ICameraDevice : public SceneService {
public:
    static constexpr int NoCamera = -1;
    using PhotoTaken = std::function<void(std::optional<Texture2D>)>;

    virtual int CameraCount() const = 0;
    // Null for an index that is not a camera (NoCamera among them).
    virtual const CameraInfo* Info(int index) const = 0;
    // The first camera facing the player / facing away; NoCamera when there is none.
    int FrontCamera() const;
    int RearCamera() const;

    virtual int CurrentCamera() const = 0;
    // NoCamera releases the current one; an index that is not a camera is refused (logged).
    virtual bool SetCurrentCamera(int index) = 0;
    bool HasCamera() const { return CurrentCamera() != NoCamera; }
    bool IsFrontFacing() const;
    bool FlashSupported() const;

    virtual FlashMode GetFlashMode() const = 0;
    virtual void SetFlashMode(FlashMode mode) = 0;
    virtual CameraResolution PhotoResolution() const = 0;
    virtual void SetPhotoResolution(CameraResolution resolution) = 0;
    virtual CameraResolution PreviewResolution() const = 0;
    virtual void SetPreviewResolution(CameraResolution resolution) = 0;

    // Nothing without a current camera. PreviewStarted is raised once the preview runs.
    virtual void StartPreview() = 0;
    virtual void PausePreview() = 0;
    virtual void Release() = 0;
    virtual bool IsPreviewing() const = 0;
    // The live picture from the first start until the camera is released; none otherwise.
    virtual const Texture2D* PreviewTexture() const = 0;
    Event<void()> PreviewStarted;

    // The photo arrives through `taken`: none without a camera or when the camera failed.
    virtual void TakePhoto(PhotoTaken taken) = 0;

    static std::unique_ptr<ICameraDevice> MakeDesktop(Scene& scene);
};

const char* FlashModeName(FlashMode mode);

} // namespace Engine
