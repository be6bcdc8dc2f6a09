/*
 * Shows one of two icons on a button and hands the visible one, with its press offset, to the
 * shifter. ShowIcon1 and ShowIcon2 use all three parts unchecked, so SwitchIcons and
 * ForceInitialState ask Complete first. _state records the icon shown last and decides which one
 * comes next.
 */
#include "game/ui/widgets/DualIconSwitchHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/controls/UIButtonShifter.h"

namespace {
constexpr glm::vec3 Icon1Press{10.0f, -10.0f, 0.0f};
constexpr glm::vec3 Icon2Press{0.0f, -10.0f, 0.0f};
}

// Needs just icon 1 and the shifter, so it works without icon 2 and leaves that icon's visibility
// alone.
void DualIconSwitchHelper::OnCreate() {
    Engine::Image* icon1 = _icon1.Get();
    UIButtonShifter* shifter = _shifter.Get();
    if (!icon1 || !shifter) return;
    icon1->GetSceneObject().SetActive(true);
    shifter->UpdateIcon(icon1, Icon1Press);
}

bool DualIconSwitchHelper::Complete() const { return _icon1 && _icon2 && _shifter; }

void DualIconSwitchHelper::ShowIcon1() {
    _icon2->GetSceneObject().SetActive(false);
    _icon1->GetSceneObject().SetActive(true);
    _state = SpriteState::Sprite1;
    _shifter->UpdateIcon(_icon1.Get(), Icon1Press);
}

void DualIconSwitchHelper::ShowIcon2() {
    _icon2->GetSceneObject().SetActive(true);
    _icon1->GetSceneObject().SetActive(false);
    _state = SpriteState::Sprite2;
    _shifter->UpdateIcon(_icon2.Get(), Icon2Press);
}

void DualIconSwitchHelper::SwitchIcons() {
    if (!Complete()) return;
    if (_state == SpriteState::Sprite1)
        ShowIcon2();
    else
        ShowIcon1();
}

void DualIconSwitchHelper::ForceInitialState() {
    if (Complete()) ShowIcon1();
}
