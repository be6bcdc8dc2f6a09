/*
 * Queues capture requests and serves them together at the end of the frame, from one drawing of
 * the screen. Files are written first, then textures are handed out. CaptureNow skips the queue
 * and draws at once.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderService.h"

#include <fmt/format.h>

namespace Engine {

ScreenCapture::ScreenCapture(Scene& scene) : _scene(scene) { scene.SubscribePhase(FramePhase::EndOfFrame, *this); }

void ScreenCapture::CaptureAsTexture(TextureReady ready) {
    // An empty callback is dropped here because OnPhase calls each one unchecked.
    if (ready) _textures.push_back(std::move(ready));
}

void ScreenCapture::SaveNextFrameAsPng(std::filesystem::path file, Saved saved, bool withAlpha) {
    _files.push_back({std::move(file), std::move(saved), withAlpha});
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureNow() {
    const Screen& screen = _scene.Service<Screen>();
    auto texture = std::make_shared<Texture2D>(screen.Width(), screen.Height(), "Screen");
    _scene.Service<RenderService>().DrawScreen(*texture);
    return texture;
}

void ScreenCapture::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame || !HasPendingRequests()) return;
    // Taken first: a callback may ask for the next frame's picture.
    std::vector<TextureReady> textures = std::move(_textures);
    std::vector<FileRequest> files = std::move(_files);
    // A moved-from vector has no promised contents, so both are emptied before callbacks can add
    // to them.
    _textures.clear();
    _files.clear();
    const std::shared_ptr<Texture2D> frame = CaptureNow();
    // Files come before textures because the last texture callback receives the frame itself and
    // may change it; the others get copies.
    for (FileRequest& request : files) {
        const std::vector<uint8_t> png = request.withAlpha ? frame->EncodeToPNG() : frame->EncodeToRgbPNG();
        // An empty encoding counts as a failed save and nothing is written; the callback, if there
        // is one, hears the result either way.
        const bool saved = !png.empty() && SafeFileWriter::WriteAll(request.file, png);
        if (!saved) Log::Warning(fmt::format("Screen capture: could not save {}", request.file.string()));
        if (request.saved) request.saved(saved);
    }
    // Each caller gets a texture of its own to keep or change.
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i](i + 1 == textures.size() ? frame : std::make_shared<Texture2D>(*frame));
}

} // namespace Engine
