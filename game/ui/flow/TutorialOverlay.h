#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"
#include "game/data/constants/UserDefines.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Zorvex::Project::UI {

// The how-to-play modal: one to three pictures explaining a game, and a play button that closes
// it. With two or three pictures the last two cross-fade into each other until it closes; the
// fade steps per frame, so it runs while the game is paused.
class TutorialOverlay final : public Tandrel::View {
public:
    // The picture set asked for. Its own numbering: not the challenge types'.
    enum class TutorialType : int32_t {
        Kicking = 0,
        Throwing = 1,
        Running = 2,
        ThrowingAcc = 3,
        Catching = 4,
        Sprint = 5,
        Interception = 6,
        GhostRush = 7,
        SnowballFight = 8,
        FrozenTeammateFireball = 9,
        QuickPassing = 10,
        InvisibleDefense = 11,
        FlamingFootballMayhem = 12,
        Upright = 13,
        GiantKnockdown = 14,
        TheFieldIsGlue = 15,
        ConveyorBelts = 16,
        MovingEndZones = 17,
        RunningbackBodyguard = 18,
    };

    static constexpr Engine::Color VISIBLE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color HIDDEN_COLOR{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float LERP_INCREMENT = 0.018f;

    // The pictures of a set, as resource paths; empty for Sprint and values outside the table.
    static std::span<const std::string_view> Pictures(TutorialType type);

    Engine::Event<void()> DoneClicked;

    // Template settings.
    void SetImages(Engine::Image* background, Engine::Image* first, Engine::Image* second) {
        _tutorialImageBG = background;
        _tutorialImage1 = first;
        _tutorialImage2 = second;
    }
    void SetPlayButton(Engine::Button* button) { _playButton = button; }
    Engine::Image* Background() const { return _tutorialImageBG.Get(); }
    Engine::Image* FirstImage() const { return _tutorialImage1.Get(); }
    Engine::Image* SecondImage() const { return _tutorialImage2.Get(); }
    bool IsCycling() const { return _isMultiImage; }

    // Fills the pictures; `powerType` is not used. A picture that is not packaged leaves the
    // image as the template has it.
    void Initialize(TutorialType tutorialType, PowerupType powerType = PowerupType::NONE);
    void StartImageCycling() { _isMultiImage = true; }
    void OnPlayButtonClicked();

    void OnViewCreate() override;
    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}
    // One step of the cross-fade.
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Image> _tutorialImageBG;
    Engine::Ref<Engine::Image> _tutorialImage1;
    Engine::Ref<Engine::Image> _tutorialImage2;
    Engine::Ref<Engine::Button> _playButton;
    bool _isMultiImage = false;
    bool _reverseImages = false;
    float _lerpTime = 0.0f;
};

} // namespace Zorvex::Project::UI
