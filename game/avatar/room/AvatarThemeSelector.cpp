/*
 * Runs one theme tile: Init ties it to a theme, and a tap on its Button lights the highlight and
 * raises OnThemeSelected. The tile never clears its own highlight on a tap elsewhere; whoever
 * listens to the event has to do that.
 */
#include "game/avatar/room/AvatarThemeSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/avatar/themes/AvatarRoomTheme.h"

namespace Zorvex::Project {

void AvatarThemeSelector::SetParts(const Parts& parts) {
    _newIcon = parts.newIcon;
    _mainImage = parts.mainImage;
    _highlight = parts.highlight;
}

void AvatarThemeSelector::OnEnable() {
    // Keeps a second enable from adding the listener again. A tile that found no Button looks once
    // more next time.
    if (_button) return;
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        button->OnClick().AddListener({this, &AvatarThemeSelector::OnClick});
        _button = button;
    }
}

void AvatarThemeSelector::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener({this, &AvatarThemeSelector::OnClick});
}

bool AvatarThemeSelector::Init(const AvatarRoomTheme* withTheme) {
    if (!withTheme) return false;
    _themeID = withTheme->ID;
    // A theme without a thumbnail leaves the image's present sprite in place.
    if (Engine::Image* image = _mainImage.Get(); image && withTheme->thumbnail) image->SetSprite(withTheme->thumbnail);
    SetNew(false);
    return true;
}

void AvatarThemeSelector::SetNew(bool) {
    if (Engine::Image* icon = _newIcon.Get()) icon->GetSceneObject().SetActive(false);
}

void AvatarThemeSelector::SetHighlight(bool isVisible) {
    if (Engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(isVisible);
}

bool AvatarThemeSelector::Highlighted() const {
    const Engine::SceneObject* highlight = _highlight.Get();
    return highlight && highlight->IsActiveSelf();
}

void AvatarThemeSelector::OnClick() {
    // Lit before the event goes out, so listeners already see this tile as highlighted.
    SetHighlight(true);
    SetNew(false);
    OnThemeSelected.Raise(*this);
}

} // namespace Zorvex::Project
