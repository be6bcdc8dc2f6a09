#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/data/constants/UserDefines.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Image;
class OnScreenButton;
class Scene;
class SceneObject;
class Sprite;
}

namespace Zorvex::Project {

class Superpower;

// The in-game HUD's single power button. Once initialised it polls the named virtual button
// ("Fire1") 30 times a second of game time and turns the polls into first-press, held,
// first-release and released callbacks; a power subscribes its press handler to the first-press
// one. It shows the linked power's cooldown as a wedge with a countdown digit (or a fill bar a
// weekly game drives) and picks its icons by power type. A switch per scene shows or hides every
// power button.
class SpecialPowerButton : public Engine::Component {
public:
    enum class ButtonState { Enabled = 0, Disabled = 1, Idle = 2 };

    static constexpr float POLL_INTERVAL = 1.0f / 30.0f;
    static constexpr std::string_view DEFAULT_BUTTON_NAME = "Fire1";
    static constexpr std::string_view COOLDOWN_CHILD = "Cooldown";
    static constexpr std::string_view COOLDOWN_NUMBER_CHILD = "Cooldown Number";
    static constexpr std::string_view FILL_CHILD = "Fill";
    static constexpr int COUNTDOWN_DIGITS = 5;

    // Raised at every poll that finds the button held.
    Engine::Event<void()> OnSpecialPowerPressedCallback;
    // Raised at every poll that finds the button not held.
    Engine::Event<void()> OnSpecialPowerReleasedCallback;
    // Raised at the poll at which a press begins; the powers hook their press handler here.
    Engine::Event<void()> OnSpecialPowerFirstPressedCallback;
    // Raised at the poll at which a press ends.
    Engine::Event<void()> OnSpecialPowerFirstReleasedCallback;

    // Which icon set to use; set before Initiallize.
    UserDefines::PowerupType PowerType = UserDefines::PowerupType::NONE;

    SpecialPowerButton();
    ~SpecialPowerButton() override;

    // ---- template-assigned parts ----
    void SetSpecialPowerButton(Engine::OnScreenButton* button);
    void SetCooldownImage(Engine::Image* image);
    void SetCooldownNumberImage(Engine::Image* image);
    void SetFillImage(Engine::Image* image);
    void SetFillParent(Engine::SceneObject* fillParent);
    // Digits 1 to 5, index 0 = "1".
    void SetCountdownNumbers(std::array<std::shared_ptr<Engine::Sprite>, COUNTDOWN_DIGITS> numbers);
    void SetButtonName(std::string name) { _buttonName = std::move(name); }
    const std::string& ButtonName() const { return _buttonName; }

    Engine::OnScreenButton* OnScreen() const;
    Engine::Button* BaseButton() const;
    Engine::Image* CooldownImage() const;
    Engine::Image* CooldownNumberImage() const;
    Engine::Image* FillImage() const;
    Engine::SceneObject* FillParent() const;

    // ---- operations ----
    // Names the virtual button, applies the icon set, then polls at once and every 1/30 s of game
    // time while the component lives. A second call restarts the poll.
    void Initiallize();
    bool IsPolling() const;
    void UpdateIcon();
    void HandleUpdate();
    void SetButtonState(ButtonState state, bool keepSprite);
    void SetClickable(bool on);
    bool IsClickable() const { return _isClickable; }
    void ToggleButtonInteraction(bool on);
    // The UI button's interactable state (false without one). Setting it also lets go of the
    // virtual button, so a held press ends.
    bool Interactable() const;
    void SetInteractable(bool on);
    void SetFill(float amount);
    // The digit of the remaining cooldown: "5" above 4 s, "4" in (3, 4] ... "1" in (0, 1]; none at 0
    // or below.
    std::shared_ptr<Engine::Sprite> GetSpriteFromCountdown(float seconds) const;

    // The poll's press and release handling.
    void OnSpecialPowerPressed();
    void OnSpecialPowerReleased();
    // Raise the first-press or first-release callback directly, without touching the pressed state.
    void OnSpecialPowerFirstPressed();
    void OnSpecialPowerFirstReleased();
    bool IsPressed() const { return _superPowerPressed; }

    Superpower* Power() const;
    void SetPower(Superpower* power);

    // The switch that shows or hides every power button of the active scene (on until switched off;
    // kept across games).
    static void EnablePowerupButton(bool enabled);
    static bool IsEnabled();
    static void EnablePowerupButton(Engine::Scene& scene, bool enabled);
    static bool IsEnabled(const Engine::Scene& scene);

    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::OnScreenButton> _specialPowerButton;
    Engine::Ref<Engine::Image> _cooldown;
    Engine::Ref<Engine::Image> _cooldownNumber;
    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::SceneObject> _fillParent;
    Engine::Ref<Superpower> _power;
    Engine::Ref<Engine::Button> _baseButton;
    bool _isClickable = true;
    std::array<std::shared_ptr<Engine::Sprite>, COUNTDOWN_DIGITS> _countdownNumbers{};
    bool _superPowerPressed = false;
    std::string _buttonName{DEFAULT_BUTTON_NAME};
    Engine::SpriteState _spriteState;
};

} // namespace Zorvex::Project
