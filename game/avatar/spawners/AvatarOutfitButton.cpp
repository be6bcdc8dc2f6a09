/*
 * Shows one outfit on a button and passes each click on as an event with the outfit and the button
 * itself. SetParts has to come before Initialize, which fills the widgets and starts listening; a
 * widget that was not supplied is skipped.
 */
#include "game/avatar/spawners/AvatarOutfitButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zorvex::Project {

namespace {
constexpr Engine::Color LockedTint{0.5f, 0.5f, 0.5f, 1.0f};
}

void AvatarOutfitButton::SetParts(const Parts& parts) {
    _icon = parts.icon;
    _outfitButton = parts.outfitButton;
    _selection = parts.selection;
    _lockedObject = parts.lockedObject;
    _amount = parts.amount;
}

void AvatarOutfitButton::Initialize(std::shared_ptr<Outfit> asset, bool purchased) {
    UpdateOutfitType(std::move(asset));
    // Initialize may run again for another outfit; the flag keeps one listener, since a second
    // would raise the event twice per click.
    if (Engine::Button* button = _outfitButton.Get(); button && !_listening) {
        button->OnClick().AddListener({this, &AvatarOutfitButton::OnButtonClicked});
        _listening = true;
    }
    if (purchased) {
        if (Engine::SceneObject* lock = _lockedObject.Get()) lock->SetActive(false);
        return;
    }
    if (Engine::SceneObject* lock = _lockedObject.Get()) lock->SetActive(true);
    // Without an outfit the price reads 0.
    if (Engine::Text* amount = _amount.Get()) amount->SetText(std::to_string(_outfit ? _outfit->cost : 0));
    if (Engine::Image* icon = _icon.Get()) icon->SetColor(LockedTint);
}

void AvatarOutfitButton::OnButtonClicked() { OnOutfitButtonClicked.Raise(_outfit, *this); }

void AvatarOutfitButton::UpdateOutfitType(std::shared_ptr<Outfit> outfit) {
    _outfit = std::move(outfit);
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_outfit ? _outfit->outfitIcon : nullptr);
}

void AvatarOutfitButton::UpdateSelectedVisual(bool selected) {
    _selected = selected;
    if (Engine::Image* selection = _selection.Get()) selection->GetSceneObject().SetActive(selected);
    // Deselecting only hides the frame. Selecting goes on to remove the lock and the grey tint.
    if (!selected) return;
    if (Engine::SceneObject* lock = _lockedObject.Get()) lock->SetActive(false);
    if (Engine::Image* icon = _icon.Get()) icon->SetColor(Engine::Color::White());
}

void AvatarOutfitButton::OnDestroy() {
    // Removed so that a button outliving this component does not call into a destroyed object.
    if (Engine::Button* button = _outfitButton.Get(); button && _listening)
        button->OnClick().RemoveListener({this, &AvatarOutfitButton::OnButtonClicked});
}

} // namespace Zorvex::Project
