#include "game/avatar/room/AvatarThemeSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

void AvatarThemeSelector::SetParts(const Parts&) {}
bool AvatarThemeSelector::Init(const AvatarRoomTheme* withTheme) { return withTheme != nullptr; }
void AvatarThemeSelector::SetNew(bool) {}
void AvatarThemeSelector::SetHighlight(bool) {}
bool AvatarThemeSelector::Highlighted() const { return false; }
void AvatarThemeSelector::OnClick() { OnThemeSelected.Raise(*this); }
void AvatarThemeSelector::OnEnable() {}
void AvatarThemeSelector::OnDestroy() {}

} // namespace Zorvex::Project
