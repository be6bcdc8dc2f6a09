#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/ui/items/AnimatingGridControlItem.h"

#include <string_view>

namespace Zorvex::Project::UI::Controls {

// The home screen's my-room tile: shows the avatar model and plays its event animations.
class MyRoomGridControlItem : public AnimatingGridControlItem {
public:
    void SetAvatarAnimation(AvatarAnimationPlayer* player) { _avatarAnimation = player; }
    void SetAvatarModelView(Engine::ObjectRenderer3D* view) { _avatarModelView = view; }

    // Once the model exists: stops listening for it and checks that it is there.
    void GetAvatarCustomFromModelView();
    // Plays the named event animation ("FirstVisit") when there is an animation player.
    void TriggerEvent(std::string_view pEvent);

protected:
    void OnControlStart() override;
    void OnControlDestroy() override;

private:
    Engine::Ref<AvatarAnimationPlayer> _avatarAnimation;
    Engine::Ref<Engine::ObjectRenderer3D> _avatarModelView;
};

} // namespace Zorvex::Project::UI::Controls
