#pragma once

namespace Engine {

class Camera;
class Texture2D;

// What draws real pixels for RenderService (the window build's GPU renderer). Without one the
// service's headless drawing applies.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws `camera` into its target texture and reads the pixels back into it.
    virtual void RenderCameraToTexture(Camera& camera) = 0;
    // Draws the whole frame as the screen shows it and reads it into `screen` (already the
    // screen's size), bottom row first. False leaves the headless drawing to the service.
    virtual bool ReadScreen(Texture2D& screen) = 0;
};

} // namespace Engine
