#include "game/avatar/spawners/AvatarOutfitButton.h"

namespace Zorvex::Project {

void AvatarOutfitButton::SetParts(const Parts&) {}
void AvatarOutfitButton::Initialize(std::shared_ptr<Outfit> asset, bool) { _outfit = std::move(asset); }
void AvatarOutfitButton::OnButtonClicked() { OnOutfitButtonClicked.Raise(_outfit, *this); }
void AvatarOutfitButton::UpdateOutfitType(std::shared_ptr<Outfit> outfit) { _outfit = std::move(outfit); }
void AvatarOutfitButton::UpdateSelectedVisual(bool selected) { _selected = selected; }
void AvatarOutfitButton::OnDestroy() {}

} // namespace Zorvex::Project
