#include "game/avatar/myroom/AvatarScreen.h"

#include "engine/ui/ObjectRenderer3D.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/home/VIPCheckinButton.h"
#include "game/ui/widgets/PageScroll.h"

namespace Zorvex::Project {

AvatarScreen::AvatarScreen() = default;
AvatarScreen::~AvatarScreen() = default;

AvatarScreen::Layout AvatarScreen::ComputeLayout(float, float) { return {}; }

void AvatarScreen::SetParts(const Parts&) {}

void AvatarScreen::MovePageLeft() {}
void AvatarScreen::MovePageRight() {}
void AvatarScreen::MoveToPage(int) {}
void AvatarScreen::FocusPage(AvatarPage&) {}
void AvatarScreen::MovementFinished() {}
void AvatarScreen::AddToLoadingQueue(int) {}
void AvatarScreen::ProcessLoadingQueue() {}
void AvatarScreen::LoadingFinished(AvatarPage&) {}
void AvatarScreen::LoadPage() {}
void AvatarScreen::UpdateCostumeList() {}
void AvatarScreen::SpawnCostumes() {}
void AvatarScreen::OnCostumeSelected(AvatarSelectorSingle&) {}
void AvatarScreen::SaveCurrentCostume(const Vimble::AvatarOutfitData&) {}
void AvatarScreen::StartAvatarAnimation(std::string_view) {}
void AvatarScreen::PlayEasterEggAnimation() {}
Engine::Routine AvatarScreen::CycleSelectedCostumeAnimation(AvatarSelectorSingle*, AvatarSelectorSingle*) { co_return; }
void AvatarScreen::HideAvatarButtonHighlighted() {}
void AvatarScreen::OnGoBack() {}
void AvatarScreen::OpenSettings() {}
void AvatarScreen::SettingsOnNavigateAway(const std::string&) {}
void AvatarScreen::OpenThemeSelector() {}
void AvatarScreen::OnOverlayClosed(Tandrel::View&) {}
void AvatarScreen::OnVIPClubPressed() {}
void AvatarScreen::UpdateCheckinButton() {}
void AvatarScreen::ChangeAvatarLookAndFeel() {}
void AvatarScreen::ShowRenderView(bool) {}
void AvatarScreen::SetTeam(const std::string&) {}
void AvatarScreen::SetCostume(const std::string&) {}
void AvatarScreen::SetFilename(const std::string&) {}
void AvatarScreen::UpdateLootBoxButton() {}
void AvatarScreen::LootBoxClick() {}
void AvatarScreen::PurchaseCostume(AvatarSelectorSingle&) {}
void AvatarScreen::InsufficientCoins(Engine::SceneObject*, Engine::SceneObject*, Engine::SceneObject*) {}
void AvatarScreen::RefreshCostumeList(const Vimble::AvatarOutfitData&) {}
void AvatarScreen::EquipLootboxCostume(const Vimble::AvatarOutfitData&) {}
void AvatarScreen::ShowLootBoxFTUX(bool) {}
void AvatarScreen::ShowAvatarThemeFTUX(bool) {}
void AvatarScreen::IncrementCurrency() {}
Engine::Routine AvatarScreen::CheckCoins() { co_return; }
void AvatarScreen::OnScreenshotPressed() {}
void AvatarScreen::AskForDroidPermissions() {}
void AvatarScreen::RequestPermissions() {}
Engine::Routine AvatarScreen::DelayedTransition() { co_return; }
void AvatarScreen::OnScreenshotCaptured(const std::shared_ptr<Engine::Texture2D>&) {}
void AvatarScreen::OnSaveScreenshot() {}
float AvatarScreen::GetCanvasAlphaForCostume(const Engine::SceneObject&) const { return 1.0f; }
std::vector<std::string> AvatarScreen::AllCostumes() const { return {}; }
AvatarPage* AvatarScreen::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return _costumePages[static_cast<size_t>(index)].get();
}
AvatarSelectorSingle* AvatarScreen::SelectedCostume() const { return nullptr; }
FTUXGenericOverlay* AvatarScreen::LootboxFTUX() const { return nullptr; }
AvatarRoom* AvatarScreen::Room() const { return nullptr; }
PageScroll* AvatarScreen::CostumeScroll() const { return _costumeScroll.Get(); }
void AvatarScreen::OnViewCreate() {}
void AvatarScreen::OnViewStart() {}
void AvatarScreen::OnViewDestroy() {}
void AvatarScreen::OnEnableInput(bool) {}
void AvatarScreen::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }
void AvatarScreen::OnOpening() {}
void AvatarScreen::OnOpened() {}
void AvatarScreen::OnClosing() {}
void AvatarScreen::OnUpdate() {}
Tandrel::View* AvatarScreen::PushOverlay(std::string_view, std::string_view) { return nullptr; }
void AvatarScreen::BlockAvatarInput() {}
void AvatarScreen::ApplyRoomCostume() {}
void AvatarScreen::UpdateAllBuyButtons() {}
AvatarSelectorSingle* AvatarScreen::FindSelector(const Vimble::AvatarOutfitData&, int*) const { return nullptr; }
bool AvatarScreen::IsOwned(int32_t) const { return false; }
void AvatarScreen::OnInsufficientCoinsClosed(Tandrel::View&) {}
void AvatarScreen::OnPermissionAnswered(bool) {}

} // namespace Zorvex::Project
