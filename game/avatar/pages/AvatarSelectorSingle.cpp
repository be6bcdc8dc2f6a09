#include "game/avatar/pages/AvatarSelectorSingle.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Zorvex::Project {

void AvatarSelectorSingle::SetParts(const Parts& parts) { _parts = parts; }
void AvatarSelectorSingle::SetupButton(const Vimble::AvatarOutfitData& costumeData, UserDefines::Gender, bool owned) {
    _data = costumeData;
    _hasData = true;
    _owned = owned;
    _costumeID = costumeData.ID;
}
void AvatarSelectorSingle::SetButtonState() {}
void AvatarSelectorSingle::SetSprite(std::shared_ptr<Engine::Sprite>) {}
void AvatarSelectorSingle::SetToUnloaded() {}
std::shared_ptr<Engine::Texture2D> AvatarSelectorSingle::GetTexture() const { return nullptr; }
void AvatarSelectorSingle::UpdateBuyButton(int32_t) {}
void AvatarSelectorSingle::ShowHighlighted(bool) {}
void AvatarSelectorSingle::OnCostumeSelected() { OnCostumeButtonCallback.Raise(*this); }
void AvatarSelectorSingle::OnCostumePurchaseButtonSelected() { OnCostumePurchaseCallback.Raise(*this); }
void AvatarSelectorSingle::CostumeSelectedVisuals() {}
void AvatarSelectorSingle::DeselectCostume() { selected = false; }
void AvatarSelectorSingle::SetPurchased() { _owned = true; }
void AvatarSelectorSingle::SetNew() {}
void AvatarSelectorSingle::AnimateUp() {}
void AvatarSelectorSingle::AnimateDown() {}
void AvatarSelectorSingle::SetupPuff() {}
void AvatarSelectorSingle::TriggerPuff() {}
void AvatarSelectorSingle::EndPuff() {}
Engine::Routine AvatarSelectorSingle::RotationRoutine() { co_return; }
Engine::CanvasGroup* AvatarSelectorSingle::Canvas() const { return _canvasGroup.Get(); }
Engine::Button* AvatarSelectorSingle::BuyButton() const { return _buyButton.Get(); }
bool AvatarSelectorSingle::IsLoaded() const { return false; }
void AvatarSelectorSingle::OnCreate() {}
void AvatarSelectorSingle::OnStart() {}
void AvatarSelectorSingle::OnDestroy() {}
void AvatarSelectorSingle::SetPreviewRect(float, float, float) {}
void AvatarSelectorSingle::PlacePriceRow(bool) {}
void AvatarSelectorSingle::SetBuyButtonLive(bool) {}

} // namespace Zorvex::Project
