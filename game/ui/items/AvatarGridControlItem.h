#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/EventArgs.h"
#include "game/ui/items/AnimatingGridControlItem.h"

namespace Zorvex::Project {
class GameController;
}

namespace Zorvex::Project::UI::Controls {

// The home screen's avatar tile: its home button opens the my-room screen on "Screens".
class AvatarGridControlItem : public AnimatingGridControlItem {
public:
    void SetAvatarImage(Engine::RawImage* image) { _avatarImage = image; }
    void SetHomeButton(Engine::Button* button) { _homeButton = button; }
    bool IsButtonOnHomeScreen() const { return _isButtonOnHomeScreen; }
    void SetIsButtonOnHomeScreen(bool value) { _isButtonOnHomeScreen = value; }

    void OnHomeSelected();
    // Shows the avatar picture once its fade has ended.
    void OnAlphaFaded();
    // The picture is the avatar renderer's to draw: nothing to do here yet.
    void UpdateAvatarEvent(const void* sender, const Tandrel::EventArgs* args);
    void UpdateAvatar(bool temp);

protected:
    void OnControlCreate() override;
    void OnControlDestroy() override;

private:
    Engine::Ref<Engine::RawImage> _avatarImage;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<GameController> _gameController;
    bool _isButtonOnHomeScreen = false;
};

} // namespace Zorvex::Project::UI::Controls
