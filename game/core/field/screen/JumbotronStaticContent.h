#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/field/screen/JumbotronContent.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class Sprite;
}

namespace Zorvex::Project {

// The resting panel (a background colour) and the picture panel: one picture, or a sequence that
// cross-fades between two picture images for as long as the panel is up.
class JumbotronStaticContent final : public JumbotronContent {
public:
    static constexpr float LERP_INCREMENT = 0.018f;
    static constexpr Engine::Color VISIBLE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color HIDDEN_COLOR{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float SEQUENCE_START_DELAY = 0.5f;

    void SetImages(Engine::Image* background, Engine::Image* firstImage, Engine::Image* secondImage);

    void SetBackgroundColor(const Engine::Color& newColor);
    // A missing picture leaves the background as it is.
    void ChangeBackgroundImage(std::string_view path);
    // Background = the first path; the two picture images cross-fade between the pictures of the
    // sequence: each time a fade ends, the picture just faded out takes the next one, so every
    // picture of the sequence comes up in turn.
    void PlayImageSequence(std::span<const std::string> paths);

    Engine::Image* Background() const;
    Engine::Image* FirstImage() const;
    Engine::Image* SecondImage() const;
    bool IsMultiPicture() const { return _multiPicture; }
    bool IsReversing() const { return _reversing; }
    float FadeProgress() const { return _fadeProgress; }
    int SequenceLength() const { return static_cast<int>(_sequence.size()); }

    void OnUpdate() override;

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _firstImage;
    Engine::Ref<Engine::Image> _secondImage;
    bool _multiPicture = false;
    bool _reversing = false;
    float _fadeProgress = 0.0f;
    std::vector<std::shared_ptr<Engine::Sprite>> _sequence;
    size_t _nextPicture = 0;
};

} // namespace Zorvex::Project
