/*
 * Fills the static panel with a colour, a single picture or a running cross-fade.
 * PlayImageSequence loads the pictures, puts the first two on the two picture images and starts a
 * delayed call; once that call sets _multiPicture, OnUpdate moves the fade on and swaps the roles
 * of the two images at the end of each one.
 */
#include "game/core/field/screen/JumbotronStaticContent.h"

#include "engine/image/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

Engine::Color LerpColor(const Engine::Color& a, const Engine::Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ShowPicture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& picture) {
    // A null picture leaves the image with the sprite it had, so a null entry in a sequence
    // repeats what that image showed before.
    if (!image || !picture) return;
    image->SetSprite(picture);
    image->SetPreserveAspect(true);
}

} // namespace

void JumbotronStaticContent::SetImages(Engine::Image* background, Engine::Image* firstImage, Engine::Image* secondImage) {
    _background = background;
    _firstImage = firstImage;
    _secondImage = secondImage;
}

Engine::Image* JumbotronStaticContent::Background() const { return _background.Get(); }
Engine::Image* JumbotronStaticContent::FirstImage() const { return _firstImage.Get(); }
Engine::Image* JumbotronStaticContent::SecondImage() const { return _secondImage.Get(); }

void JumbotronStaticContent::SetBackgroundColor(const Engine::Color& newColor) {
    if (Engine::Image* background = _background.Get()) background->SetColor(newColor);
}

void JumbotronStaticContent::ChangeBackgroundImage(std::string_view path) {
    ShowPicture(_background.Get(), Engine::Resources::Load<Engine::Sprite>(path));
}

void JumbotronStaticContent::PlayImageSequence(std::span<const std::string> paths) {
    _sequence.clear();
    for (const std::string& path : paths) _sequence.push_back(Engine::Resources::Load<Engine::Sprite>(path));
    if (_sequence.empty()) return;
    ShowPicture(_background.Get(), _sequence[0]);
    ShowPicture(_firstImage.Get(), _sequence[0]);
    ShowPicture(_secondImage.Get(), _sequence[_sequence.size() > 1 ? 1 : 0]);
    // The first two pictures are already up, so the third is next, or the first again in a shorter
    // sequence. With A, B, C the first image goes on to take C, then the second takes A, then the
    // first takes B.
    _nextPicture = _sequence.size() > 2 ? 2 : 0;
    if (Engine::Image* first = _firstImage.Get()) first->SetColor(VISIBLE_COLOR);
    if (Engine::Image* second = _secondImage.Get()) second->SetColor(HIDDEN_COLOR);
    _fadeProgress = 0.0f;
    _reversing = false;
    Engine::Invoke(*this, "StartSequence", [this] { _multiPicture = true; }, SEQUENCE_START_DELAY);
}

void JumbotronStaticContent::OnUpdate() {
    if (!_multiPicture) return;
    Engine::Image* first = _firstImage.Get();
    Engine::Image* second = _secondImage.Get();
    // The step is per update, not per second: 55 steps of 0.018 give 0.99 and the 56th is clamped
    // to 1, which makes the exact comparison below work. Each blend starts from the image's
    // present colour, so the fade runs faster than the progress value.
    _fadeProgress = std::clamp(_fadeProgress + LERP_INCREMENT, 0.0f, 1.0f);
    Engine::Image* fadingOut = _reversing ? second : first;
    Engine::Image* fadingIn = _reversing ? first : second;
    if (fadingOut) fadingOut->SetColor(LerpColor(fadingOut->GetColor(), HIDDEN_COLOR, _fadeProgress));
    if (fadingIn) fadingIn->SetColor(LerpColor(fadingIn->GetColor(), VISIBLE_COLOR, _fadeProgress));
    if (_fadeProgress == 1.0f) {
        _fadeProgress = 0.0f;
        _reversing = !_reversing;
        // The picture that has just faded out comes back next with the following picture.
        if (!_sequence.empty()) {
            ShowPicture(fadingOut, _sequence[_nextPicture]);
            _nextPicture = (_nextPicture + 1) % _sequence.size();
        }
    }
}

} // namespace Zorvex::Project
