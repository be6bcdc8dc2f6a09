#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class ImageDownload;
class Texture2D;
}

namespace Zorvex::Project::UI {

// Shows a picture from a web address (or the image cache) with a small, blurred and darkened copy
// of it behind, in a second image when the template has one. It owns both textures and the download,
// which runs on the shared routine host, so it goes on while the control is hidden and ends with it.
class BlurredThumbnailControl : public Engine::Component {
public:
    static constexpr int BlurredHeight = 50;
    static constexpr int BlurRadius = 2;
    static constexpr float BlurFade = 0.7f;

    void SetImages(Engine::Image* thumbnail, Engine::Image* blurredThumbnail) {
        _thumbnail = thumbnail;
        _blurredThumbnail = blurredThumbnail;
    }

    // Shows the picture at `url`: from the cache at once, else once downloaded. A later call
    // replaces a download still running (which is cancelled).
    void SetThumbnail(const std::string& url);
    // Shows `texture` and its blurred copy, and keeps it in the image cache under `path`.
    void SetImage(const std::string& path, std::shared_ptr<Engine::Texture2D> texture);

    const std::shared_ptr<Engine::Texture2D>& ThumbTexture() const { return _thumbTexture; }
    const std::shared_ptr<Engine::Texture2D>& BlurredTexture() const { return _blurredTexture; }
    bool IsDownloading() const { return !_downloadRoutine.IsEmpty(); }

    // The size of the blurred copy of a w x h picture: 50 high, as wide as the proportions give
    // (fraction dropped, at least 1).
    static int BlurredWidthFor(int width, int height);

    void OnDestroy() override;

private:
    Engine::Routine ThumbnailRoutine(std::string url);
    void CancelDownload();
    void ReleaseTextures();

    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<Engine::Image> _blurredThumbnail;
    std::shared_ptr<Engine::ImageDownload> _request;
    Engine::RoutineHandle _downloadRoutine;
    std::shared_ptr<Engine::Texture2D> _thumbTexture;
    std::shared_ptr<Engine::Texture2D> _blurredTexture;
};

} // namespace Zorvex::Project::UI
