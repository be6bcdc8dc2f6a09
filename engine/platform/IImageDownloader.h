#pragma once

#include "engine/core/SceneService.h"
#include "engine/platform/ImageDownload.h"

#include <memory>
#include <string>

namespace Engine {

class Scene;

// Fetches pictures from web addresses into textures, answering on the frame thread.
class IImageDownloader : public SceneService {
public:
    virtual std::shared_ptr<ImageDownload> Download(const std::string& url) = 0;

    static std::unique_ptr<IImageDownloader> MakeDesktop(Scene& scene);
};

} // namespace Engine
