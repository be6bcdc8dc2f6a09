#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

// One colour swatch of the look selection: a skin swatch keeps its colour in SkinTone, a hair
// swatch in HairColor; either tints the swatch's image. The template binds the swatch's button to
// OnClick, which hands the swatch to whoever listens.
class FTUXSkinToneButton final : public Engine::Component {
public:
    using SelectedEvent = Engine::Event<void(FTUXSkinToneButton&)>;

    SelectedEvent OnColorSelected;

    const Engine::Color& SkinTone() const { return _skinTone; }
    const Engine::Color& HairColor() const { return _hairColor; }
    void SetSkinColor(const Engine::Color& skinTone);
    void SetHairColor(const Engine::Color& hairColor);
    void OnClick();

    // Template setting.
    void SetSkinColorImage(Engine::Image* image) { _skinColorImage = image; }
    Engine::Image* SkinColorImage() const { return _skinColorImage.Get(); }

    void OnDestroy() override { OnColorSelected.Clear(); }

private:
    Engine::Ref<Engine::Image> _skinColorImage;
    Engine::Color _skinTone = Engine::Color::White();
    Engine::Color _hairColor = Engine::Color::White();
};

} // namespace Zorvex::Project
