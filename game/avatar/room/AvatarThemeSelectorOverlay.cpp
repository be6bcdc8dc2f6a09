#include "game/avatar/room/AvatarThemeSelectorOverlay.h"

#include "engine/ui/Button.h"
#include "game/avatar/room/AvatarThemeSelector.h"

namespace Zorvex::Project {

void AvatarThemeSelectorOverlay::SetParts(const Parts&) {}
void AvatarThemeSelectorOverlay::InitThemeSelectors() {}
void AvatarThemeSelectorOverlay::HandleThemeSelected(AvatarThemeSelector&) {}
void AvatarThemeSelectorOverlay::OnConfirmPressed() {}
void AvatarThemeSelectorOverlay::OnCancelPressed() {}
void AvatarThemeSelectorOverlay::TrackNavigation(std::string_view) {}
void AvatarThemeSelectorOverlay::OnViewCreate() {}
void AvatarThemeSelectorOverlay::OnViewStart() {}
void AvatarThemeSelectorOverlay::OnViewDestroy() {}
void AvatarThemeSelectorOverlay::PlayClick() {}

} // namespace Zorvex::Project
