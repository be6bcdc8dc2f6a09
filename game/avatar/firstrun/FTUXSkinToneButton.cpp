/*
 * Remembers a swatch's colour and tints its image with it; both setters paint the same image, so
 * the later call decides the tint while both stored colours stay readable.
 */
#include "game/avatar/firstrun/FTUXSkinToneButton.h"

#include "engine/ui/Image.h"

namespace Zorvex::Project {

void FTUXSkinToneButton::SetSkinColor(const Engine::Color& skinTone) {
    _skinTone = skinTone;
    if (Engine::Image* image = _skinColorImage.Get()) image->SetColor(skinTone);
}

void FTUXSkinToneButton::SetHairColor(const Engine::Color& hairColor) {
    _hairColor = hairColor;
    if (Engine::Image* image = _skinColorImage.Get()) image->SetColor(hairColor);
}

void FTUXSkinToneButton::OnClick() { OnColorSelected.Raise(*this); }

} // namespace Zorvex::Project
