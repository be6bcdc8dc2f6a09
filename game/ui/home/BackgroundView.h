#pragma once

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"

#include <memory>

namespace Zorvex::Tandrel {
class EventArgs;
}

namespace Zorvex::Project::UI {

// The backdrop behind the menu screens: tinted with the selected club's colour and showing its
// ghosted logo; follows "TeamChanged". With no team selected it keeps the template's look.
class BackgroundView : public Tandrel::View {
public:
    // Template settings.
    void SetBackground(Engine::Image* image) { _background = image; }
    void SetLogoImage(Engine::Image* image) { _logoImage = image; }
    void SetGradient(std::shared_ptr<Engine::Sprite> sprite) { _gradientBG = std::move(sprite); }
    void SetBurstImage(Engine::Image* image) { _burstImage = image; }

    Engine::Image* Background() const { return _background.Get(); }
    Engine::Image* LogoImage() const { return _logoImage.Get(); }
    Engine::Image* BurstImage() const { return _burstImage.Get(); }

    void UpdateBackground();
    void OnTeamChanged(const void* sender, const Tandrel::EventArgs* args);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _logoImage;
    std::shared_ptr<Engine::Sprite> _gradientBG;
    Engine::Ref<Engine::Image> _burstImage;
    bool _subscribed = false;
};

} // namespace Zorvex::Project::UI
