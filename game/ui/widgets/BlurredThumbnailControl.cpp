/*
 * Fetches a picture, from the image cache or over the network, and shows it together with a small
 * blurred copy. SetThumbnail goes straight to SetImage on a cache hit; otherwise it starts
 * ThumbnailRoutine, which waits for the download and ends in SetImage too. The routine handle and
 * the request describe one running download, so CancelDownload clears both, before a new address
 * is taken and again on destroy.
 */
#include "game/ui/widgets/BlurredThumbnailControl.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/image/TextureScale.h"
#include "engine/platform/IImageDownloader.h"
#include "engine/platform/ImageDownload.h"
#include "engine/platform/PlatformService.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/ui/Image.h"
#include "framework/RoutineUtils.h"
#include "game/data/services/ImageCacheManager.h"
#include "game/ui/widgets/ImageBlur.h"

#include <algorithm>

namespace Zorvex::Project::UI {

namespace {

void Show(Engine::Image* image, const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!image) return;
    image->SetSprite(Engine::Sprite::CreateWhole(texture, {0.0f, 0.0f}));
    image->GetSceneObject().SetActive(true);
}

} // namespace

// 1920 x 1080 gives 1.78 * 50 = 88.9, so 88. A very narrow 10 x 1000 picture gives 0.5, which
// drops to 0 and is raised to 1. A height of 0 answers 1 before the division.
int BlurredThumbnailControl::BlurredWidthFor(int width, int height) {
    if (height <= 0) return 1;
    const float width50 = static_cast<float>(width) / static_cast<float>(height) * static_cast<float>(BlurredHeight);
    return std::max(1, static_cast<int>(width50));
}

void BlurredThumbnailControl::SetThumbnail(const std::string& url) {
    // Only the latest address shows: an earlier download still running would otherwise land later
    // and replace it.
    CancelDownload();
    if (ImageCacheManager::HasImage(url)) {
        // A listed image can still come back null; the code then falls through to the download.
        if (std::unique_ptr<Engine::Texture2D> cached = ImageCacheManager::GetImage(url)) {
            SetImage(url, std::shared_ptr<Engine::Texture2D>(std::move(cached)));
            return;
        }
    }
    // On the shared host, not on this control: a control set while hidden still gets its picture.
    Tandrel::RoutineUtils* host = Tandrel::RoutineUtils::Instance();
    if (!host) {
        Engine::Log::Warning("[BlurredThumbnailControl] no routine host (quitting); " + url + " is not downloaded");
        return;
    }
    _downloadRoutine = Engine::StartRoutine(*host, ThumbnailRoutine(url), "ThumbnailRoutine");
}

// The address is taken by value because the coroutine outlives the call that started it.
Engine::Routine BlurredThumbnailControl::ThumbnailRoutine(std::string url) {
    _request = Engine::PlatformService<Engine::IImageDownloader>(GetScene()).Download(url);
    // This second owner keeps the request alive after _request is reset below, until its texture
    // has been taken.
    const std::shared_ptr<Engine::ImageDownload> request = _request;
    while (!request->IsDone()) co_await Engine::NextFrame();
    // Cleared before the result is looked at, so IsDownloading answers false after a failure as
    // well.
    _downloadRoutine = {};
    _request.reset();
    std::optional<Engine::Texture2D> texture = request->TakeTexture();
    if (!texture) {
        Engine::Log::Warning("[BlurredThumbnailControl] no picture from " + url);
        co_return;
    }
    SetImage(url, std::make_shared<Engine::Texture2D>(std::move(*texture)));
}

void BlurredThumbnailControl::SetImage(const std::string& path, std::shared_ptr<Engine::Texture2D> texture) {
    if (!texture) return;
    // Must come before the assignment below, as it resets _thumbTexture.
    ReleaseTextures();
    _thumbTexture = std::move(texture);
    ImageCacheManager::SaveImage(path, *_thumbTexture);
    Show(_thumbnail.Get(), _thumbTexture);

    if (!_blurredThumbnail) return;
    const int width = BlurredWidthFor(_thumbTexture->Width(), _thumbTexture->Height());
    // Shrinking first keeps the blur cheap: a 1920 x 1080 picture leaves 88 x 50 pixels to work
    // on.
    std::optional<Engine::Texture2D> small = Engine::TextureScale::Point(*_thumbTexture, width, BlurredHeight);
    if (!small) return;
    _blurredTexture = std::make_shared<Engine::Texture2D>(std::move(*small));
    ImageBlur::Blur(*_blurredTexture, BlurRadius, BlurFade);
    Show(_blurredThumbnail.Get(), _blurredTexture);
}

void BlurredThumbnailControl::CancelDownload() {
    // The routine stops first, so it can't wake to a cancelled request and report a missing
    // picture.
    if (!_downloadRoutine.IsEmpty()) {
        Engine::StopRoutine(_downloadRoutine);
        _downloadRoutine = {};
    }
    if (_request) {
        _request->Cancel();
        _request.reset();
    }
}

void BlurredThumbnailControl::ReleaseTextures() {
    // The images drop their pictures too, so nothing keeps the old textures alive.
    if (_thumbTexture) {
        if (Engine::Image* image = _thumbnail.Get()) image->SetSprite(nullptr);
        _thumbTexture.reset();
    }
    if (_blurredTexture) {
        if (Engine::Image* image = _blurredThumbnail.Get()) image->SetSprite(nullptr);
        _blurredTexture.reset();
    }
}

// The routine belongs to the shared host and uses this control's members, so it has to be stopped
// here.
void BlurredThumbnailControl::OnDestroy() {
    CancelDownload();
    ReleaseTextures();
}

} // namespace Zorvex::Project::UI
