#pragma once

#include "engine/core/SceneService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scene;
class Texture2D;

// Pictures of the finished frame (a scene service: scene.Service<ScreenCapture>()). Requests made
// during a frame are answered at its end, after everything was drawn: the screen as RenderService
// draws it, at the screen's size.
class ScreenCapture : public SceneService {
public:
    using TextureReady = std::function<void(std::shared_ptr<Texture2D>)>;
    using Saved = std::function<void(bool saved)>;

    explicit ScreenCapture(Scene& scene);

    // The screen at the end of this frame, as a new texture.
    void CaptureAsTexture(TextureReady ready);
    // The next frame's screen written as a PNG at `file` (replacing it whole), 24-bit RGB unless
    // `withAlpha`. `saved` (optional) hears whether the write worked.
    void SaveNextFrameAsPng(std::filesystem::path file, Saved saved = {}, bool withAlpha = false);
    // The screen as it would show now, without waiting for the end of the frame.
    std::shared_ptr<Texture2D> CaptureNow();

    bool HasPendingRequests() const { return !_textures.empty() || !_files.empty(); }

    void OnPhase(FramePhase phase) override;

private:
    struct FileRequest {
        std::filesystem::path file;
        Saved saved;
        bool withAlpha;
    };

    Scene& _scene;
    std::vector<TextureReady> _textures;
    std::vector<FileRequest> _files;
};

} // namespace Engine
