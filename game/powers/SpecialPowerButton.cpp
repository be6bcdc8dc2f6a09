/*
 * Drives one HUD button from a repeating poll that Initiallize starts. Each poll applies the
 * scene's switch, reads the virtual button, raises the press or release events, then copies the
 * linked power's cooldown to the wedge and digit and opens or closes the button. UpdateIcon runs
 * apart from the poll: it fills _spriteState by power type, and SetButtonState takes the face
 * sprite from there. The power may be linked after Initiallize, since each poll looks it up again.
 */
#include "game/powers/SpecialPowerButton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/Superpower.h"

namespace Zorvex::Project {

namespace {

constexpr std::string_view PollName = "HandleUpdate";
constexpr float ENABLED_FILL_ALPHA = 1.0f;
constexpr float DISABLED_FILL_ALPHA = 200.0f / 255.0f;

// The switch of every power button in a scene: on until a game turns it off.
struct PowerButtonSwitch {
    bool isEnabled = true;
};

// Looks at direct children only, and the first one with that name ends the search, whether or not
// it has an Image.
Engine::Image* DirectChildImage(const Engine::SceneObject& object, std::string_view name) {
    for (Engine::Transform* child : object.GetTransform().Children()) {
        const Engine::SceneObject& o = child->GetSceneObject();
        if (o.Name() == name) return o.GetComponent<Engine::Image>();
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view path) { return Engine::Resources::Load<Engine::Sprite>(path); }

// The icon set of a power type: highlighted, pressed and disabled sprites, and the fill sprite
// (empty when the type shows the cooldown wedge instead of a fill bar).
struct IconRow {
    std::string_view highlighted;
    std::string_view pressed;
    std::string_view disabled;
    std::string_view fill;
};

// The rows are static so that the returned pointer stays valid after the call. Null means the type
// has no icon set.
const IconRow* IconRowOf(PowerupType type) {
    using Icons = AssetPaths::Game::SuperPowersIcons;
    static constexpr IconRow speed{Icons::SpeedIconNormal, Icons::SpeedIconPressed, Icons::SpeedIconDisabled,
                                   Icons::SpeedFillSprite};
    static constexpr IconRow stealth{Icons::StealthIconNormal, Icons::StealthIconPressed, Icons::StealthIconDisabled, {}};
    static constexpr IconRow fire{Icons::FireIconNormal, Icons::FireIconPressed, Icons::FireIconDisabled,
                                  Icons::FireFillSprite};
    static constexpr IconRow invisibleDefense{Icons::InvisibleDefenseIconNormal, Icons::InvisibleDefenseIconPressed,
                                              Icons::InvisibleDefenseIconDisabled, {}};
    switch (type) {
    case PowerupType::Speed: return &speed;
    case PowerupType::Stealth: return &stealth;
    case PowerupType::FrozenTeammateFireball: return &fire;
    case PowerupType::InvisibleDefense: return &invisibleDefense;
    default: return nullptr;
    }
}

} // namespace

SpecialPowerButton::SpecialPowerButton() = default;
SpecialPowerButton::~SpecialPowerButton() = default;

void SpecialPowerButton::SetSpecialPowerButton(Engine::OnScreenButton* button) { _specialPowerButton = button; }
void SpecialPowerButton::SetCooldownImage(Engine::Image* image) { _cooldown = image; }
void SpecialPowerButton::SetCooldownNumberImage(Engine::Image* image) { _cooldownNumber = image; }
void SpecialPowerButton::SetFillImage(Engine::Image* image) { _fill = image; }
void SpecialPowerButton::SetFillParent(Engine::SceneObject* fillParent) { _fillParent = fillParent; }
void SpecialPowerButton::SetCountdownNumbers(std::array<std::shared_ptr<Engine::Sprite>, COUNTDOWN_DIGITS> numbers) {
    _countdownNumbers = std::move(numbers);
}

Engine::OnScreenButton* SpecialPowerButton::OnScreen() const { return _specialPowerButton.Get(); }
Engine::Button* SpecialPowerButton::BaseButton() const { return _baseButton.Get(); }
Engine::Image* SpecialPowerButton::CooldownImage() const { return _cooldown.Get(); }
Engine::Image* SpecialPowerButton::CooldownNumberImage() const { return _cooldownNumber.Get(); }
Engine::Image* SpecialPowerButton::FillImage() const { return _fill.Get(); }
Engine::SceneObject* SpecialPowerButton::FillParent() const { return _fillParent.Get(); }
Superpower* SpecialPowerButton::Power() const { return _power.Get(); }
void SpecialPowerButton::SetPower(Superpower* power) { _power = power; }

void SpecialPowerButton::OnCreate() {
    Engine::SceneObject& self = GetSceneObject();
    for (Engine::Transform* child : self.GetTransform().Children()) {
        if (auto* button = child->GetSceneObject().GetComponentInChildren<Engine::Button>(true)) {
            _baseButton = button;
            break;
        }
    }
    // Images assigned earlier through the setters win; the child names are only a fallback.
    if (!_cooldown) _cooldown = DirectChildImage(self, COOLDOWN_CHILD);
    if (!_cooldownNumber) _cooldownNumber = DirectChildImage(self, COOLDOWN_NUMBER_CHILD);
    if (!_fill) _fill = DirectChildImage(self, FILL_CHILD);
}

void SpecialPowerButton::OnDestroy() {
    OnSpecialPowerPressedCallback.Clear();
    OnSpecialPowerReleasedCallback.Clear();
    OnSpecialPowerFirstPressedCallback.Clear();
    OnSpecialPowerFirstReleasedCallback.Clear();
}

void SpecialPowerButton::Initiallize() {
    if (Engine::OnScreenButton* onScreen = _specialPowerButton.Get()) onScreen->SetButtonName(_buttonName);
    UpdateIcon();
    // Cancelling first keeps a second call from leaving two polls running. The direct HandleUpdate
    // makes the first poll happen now, because the repeating one starts only after a full
    // interval.
    Engine::CancelInvoke(*this, PollName);
    HandleUpdate();
    // The poll's callback is made once here, never per poll.
    Engine::InvokeRepeating(*this, PollName, [this] { HandleUpdate(); }, POLL_INTERVAL, POLL_INTERVAL);
}

bool SpecialPowerButton::IsPolling() const {
    return GetScene().Service<Engine::DelayedCalls>().IsInvoking(*this, PollName);
}

void SpecialPowerButton::UpdateIcon() {
    Engine::Button* button = _baseButton.Get();
    if (!button) return;
    _spriteState = button->GetSpriteState();
    bool keepSprite = false;
    Engine::Image* cooldown = _cooldown.Get();
    if (const IconRow* row = IconRowOf(PowerType)) {
        _spriteState.highlightedSprite = LoadSprite(row->highlighted);
        _spriteState.pressedSprite = LoadSprite(row->pressed);
        _spriteState.disabledSprite = LoadSprite(row->disabled);
        switch (PowerType) {
        case PowerupType::Speed:
            if (Engine::Image* fill = _fill.Get()) fill->SetSprite(LoadSprite(row->fill));
            if (Engine::SceneObject* holder = _fillParent.Get()) holder->SetActive(true);
            if (cooldown) cooldown->GetSceneObject().SetActive(false);
            if (Engine::Image* face = button->GetImage()) face->SetSprite(_spriteState.highlightedSprite);
            // The speed button keeps its highlighted face: without this the SetButtonState call at
            // the end would replace it with the disabled sprite.
            keepSprite = true;
            break;
        case PowerupType::FrozenTeammateFireball:
            if (Engine::Image* fill = _fill.Get()) {
                fill->SetSprite(LoadSprite(row->fill));
                fill->GetSceneObject().SetActive(true);
            }
            if (cooldown) cooldown->GetSceneObject().SetActive(false);
            break;
        default:  // Stealth, InvisibleDefense: the wedge shows the cooldown
            if (Engine::SceneObject* holder = _fillParent.Get()) holder->SetActive(false);
            if (cooldown) {
                cooldown->GetSceneObject().SetActive(true);
                cooldown->SetSprite(_spriteState.disabledSprite);
            }
            break;
        }
    } else {
        GetSceneObject().SetActive(false);
    }
    // Must follow the switch above, which decides whether the wedge is shown: the digit goes with
    // the wedge and stays hidden for types with a fill bar.
    if (Engine::Image* digit = _cooldownNumber.Get())
        digit->GetSceneObject().SetActive(cooldown && cooldown->GetSceneObject().IsActiveInHierarchy());
    button->SetSpriteState(_spriteState);
    SetButtonState(ButtonState::Disabled, keepSprite);
}

void SpecialPowerButton::HandleUpdate() {
    Engine::Scene& scene = GetScene();
    const bool enabled = IsEnabled(scene);
    // Written only on a change. The poll that hides the object is also what shows it again, so it
    // has to keep running while the object is inactive.
    if (GetSceneObject().IsActiveSelf() != enabled) GetSceneObject().SetActive(enabled);
    if (!enabled) {
        // Hiding the button drops the pressed state without raising the first-release event. A
        // button still held when the switch comes back on therefore counts as a new press.
        _superPowerPressed = false;
    } else if (Engine::Input::Of(scene).GetButton(_buttonName)) {
        OnSpecialPowerPressed();
    } else {
        OnSpecialPowerReleased();
    }

    Superpower* power = _power.Get();
    Engine::Image* cooldown = _cooldown.Get();
    if (power && cooldown && cooldown->GetSceneObject().IsActiveInHierarchy()) {
        const float fill = power->CooldownFillAmount();
        // A fill of 1 or more leaves wedge and digit as they are. With a fill of 0.4 and 0.6 s
        // remaining, the wedge shows 0.4 and the digit "1".
        if (fill < 1.0f) {
            cooldown->SetFillAmount(fill);
            if (Engine::Image* digit = _cooldownNumber.Get()) {
                if (fill > 0.0f) {
                    digit->GetSceneObject().SetActive(true);
                    digit->SetSprite(GetSpriteFromCountdown(power->RemainingCooldown()));
                } else {
                    digit->GetSceneObject().SetActive(false);
                }
            }
        }
    }

    // With clicking off the poll leaves the button alone, so SetClickable(false) lasts. A power
    // that is no longer active but still on cooldown matches neither branch, and the button keeps
    // its last setting.
    if (_isClickable && power) {
        if (power->PowerActive())
            ToggleButtonInteraction(false);
        else if (!power->PowerOnCooldown())
            ToggleButtonInteraction(true);
    }
}

// The poll that begins a press raises the first-press event and then the held one; later polls
// raise only the held one. The flag is set after the first-press handlers have run, so IsPressed
// still returns false inside them.
void SpecialPowerButton::OnSpecialPowerPressed() {
    if (!_superPowerPressed) OnSpecialPowerFirstPressedCallback.Raise();
    _superPowerPressed = true;
    OnSpecialPowerPressedCallback.Raise();
}

// The first-release event comes before the released one, and IsPressed is still true inside its
// handlers because the flag is cleared after them.
void SpecialPowerButton::OnSpecialPowerReleased() {
    if (_superPowerPressed) {
        OnSpecialPowerFirstReleasedCallback.Raise();
        _superPowerPressed = false;
    }
    OnSpecialPowerReleasedCallback.Raise();
}

void SpecialPowerButton::OnSpecialPowerFirstPressed() { OnSpecialPowerFirstPressedCallback.Raise(); }
void SpecialPowerButton::OnSpecialPowerFirstReleased() { OnSpecialPowerFirstReleasedCallback.Raise(); }

// Enabled and Idle act alike, and keepSprite matters only for Disabled. A value outside the enum
// returns before the fill is touched, so the initial alpha of 0 is never applied.
void SpecialPowerButton::SetButtonState(ButtonState state, bool keepSprite) {
    Engine::Button* button = _baseButton.Get();
    Engine::Image* face = button ? button->GetImage() : nullptr;
    float alpha = 0.0f;
    switch (state) {
    case ButtonState::Enabled:
    case ButtonState::Idle:
        SetInteractable(true);
        if (face) face->SetSprite(_spriteState.highlightedSprite);
        alpha = ENABLED_FILL_ALPHA;
        break;
    case ButtonState::Disabled:
        SetInteractable(false);
        if (face && !keepSprite) face->SetSprite(_spriteState.disabledSprite);
        alpha = DISABLED_FILL_ALPHA;
        break;
    default: return;
    }
    Engine::Image* fill = _fill.Get();
    if (fill && fill->GetSceneObject().IsActiveInHierarchy()) fill->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

void SpecialPowerButton::SetClickable(bool on) {
    ToggleButtonInteraction(on);
    _isClickable = on;
}

// Switches the button component itself and the on-screen control, whereas SetInteractable sets the
// UI button's interactable state. Comparing first means the frequent calls from the poll write
// only on a change.
void SpecialPowerButton::ToggleButtonInteraction(bool on) {
    if (Engine::Button* button = _baseButton.Get()) {
        if (button->IsEnabled() != on) button->SetEnabled(on);
    }
    if (Engine::OnScreenButton* onScreen = _specialPowerButton.Get()) {
        if (onScreen->Interactable() != on) onScreen->SetInteractable(on);
    }
}

bool SpecialPowerButton::Interactable() const {
    const Engine::Button* button = _baseButton.Get();
    return button && button->Interactable();
}

// The virtual button is released for both values of `on` and even without a UI button, so
// switching to Enabled also ends a held press.
void SpecialPowerButton::SetInteractable(bool on) {
    if (Engine::Button* button = _baseButton.Get()) button->SetInteractable(on);
    Engine::Input::Of(GetScene()).ForceRelease(_buttonName);
}

void SpecialPowerButton::SetFill(float amount) {
    if (Engine::Image* fill = _fill.Get()) fill->SetFillAmount(amount);
}

// The strict tests run from the highest limit down, so a whole second belongs to the lower digit:
// 3.0 s fails > 3, passes > 2 and gives index 2, the digit "3", while 3.1 s gives index 3, the
// digit "4".
std::shared_ptr<Engine::Sprite> SpecialPowerButton::GetSpriteFromCountdown(float seconds) const {
    if (seconds <= 0.0f) return nullptr;
    int index = 0;
    if (seconds > 4.0f)
        index = 4;
    else if (seconds > 3.0f)
        index = 3;
    else if (seconds > 2.0f)
        index = 2;
    else if (seconds > 1.0f)
        index = 1;
    return _countdownNumbers[static_cast<size_t>(index)];
}

// Without an active scene there is nowhere to store the switch, so the call has no effect, and the
// IsEnabled overload without a scene then answers true.
void SpecialPowerButton::EnablePowerupButton(bool enabled) {
    if (Engine::Scene* scene = Engine::Scene::TryActive()) EnablePowerupButton(*scene, enabled);
}

bool SpecialPowerButton::IsEnabled() {
    const Engine::Scene* scene = Engine::Scene::TryActive();
    return !scene || IsEnabled(*scene);
}

void SpecialPowerButton::EnablePowerupButton(Engine::Scene& scene, bool enabled) {
    scene.Service<PowerButtonSwitch>().isEnabled = enabled;
}

// A scene in which no switch is found counts as on, which matches the switch's initial value.
bool SpecialPowerButton::IsEnabled(const Engine::Scene& scene) {
    const PowerButtonSwitch* flag = scene.FindService<PowerButtonSwitch>();
    return !flag || flag->isEnabled;
}

} // namespace Zorvex::Project
