#include "game/avatar/pages/AvatarPage.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"

namespace Zorvex::Project {

AvatarPage::AvatarPage(Engine::Transform&, const AvatarSelectorSingle&) {
    _outfits.resize(static_cast<size_t>(AvatarsPerPage()));
}
AvatarPage::~AvatarPage() = default;
bool AvatarPage::AddItemToPage(const Vimble::AvatarOutfitData&, std::optional<Vimble::AvatarOutfitData>&) { return false; }
bool AvatarPage::AddItemToFrontOfPage(const Vimble::AvatarOutfitData&, std::optional<Vimble::AvatarOutfitData>&) {
    return false;
}
bool AvatarPage::ContainsOutfits(const Vimble::AvatarOutfitData&, int& pIndex) const {
    pIndex = -1;
    return false;
}
AvatarSelectorSingle* AvatarPage::GetSelector(const Vimble::AvatarOutfitData&) const { return nullptr; }
Engine::Routine AvatarPage::LoadingEnumerator(AvatarCustom*, Engine::ObjectRenderer3D*) { co_return; }
void AvatarPage::CancelLoad() {}
void AvatarPage::UnloadPage() {}
void AvatarPage::UpdateBuyButtons(int32_t) {}
void AvatarPage::ShowHighlighted(bool) {}
void AvatarPage::CostumeSelected(AvatarSelectorSingle& pSelector) {
    OnUnfocusedPageSelected.Raise(*this);
    OnCostumeSelected.Raise(pSelector);
}
void AvatarPage::CostumePurchased(AvatarSelectorSingle& pSelector) { OnCostumePurchased.Raise(pSelector); }
Engine::Routine AvatarPage::SetAvatarPose(UserDefines::AvatarPose, AvatarSelectorSingle*, AvatarCustom*, Engine::ObjectRenderer3D*) {
    co_return;
}
void AvatarPage::SetAvatar(AvatarCustom*, const Vimble::AvatarOutfitData&, UserDefines::Gender) {}
bool AvatarPage::CopyRenderedPicture(const Engine::Sprite&, Engine::Texture2D&) { return false; }
std::vector<AvatarSelectorSingle*> AvatarPage::AvatarButtons() const { return {}; }
void AvatarPage::RaisePageLoaded() {}
void AvatarPage::RenderInto(AvatarSelectorSingle&, Engine::ObjectRenderer3D&) {}

} // namespace Zorvex::Project
