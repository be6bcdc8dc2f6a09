/*
 * Waits for the avatar model on the tile's view and reports an error if none turns up. At start
 * the model may exist already, in which case the check runs at once; otherwise the tile listens
 * for the view's TargetInstantiated event and checks then. Event animations go straight to the
 * animation player and do not depend on that check.
 */
#include "game/ui/items/MyRoomGridControlItem.h"

#include "engine/core/Log.h"

namespace Zorvex::Project::UI::Controls {

void MyRoomGridControlItem::OnControlStart() {
    AnimatingGridControlItem::OnControlStart();
    Engine::ObjectRenderer3D* view = _avatarModelView.Get();
    if (!view) return;
    if (view->Target())
        GetAvatarCustomFromModelView();
    else
        view->TargetInstantiated += {this, &MyRoomGridControlItem::GetAvatarCustomFromModelView};
}

void MyRoomGridControlItem::OnControlDestroy() {
    // Covers a tile destroyed before its model was made, when the view would otherwise still hold
    // a callback into it.
    if (Engine::ObjectRenderer3D* view = _avatarModelView.Get())
        view->TargetInstantiated -= {this, &MyRoomGridControlItem::GetAvatarCustomFromModelView};
    AnimatingGridControlItem::OnControlDestroy();
}

void MyRoomGridControlItem::GetAvatarCustomFromModelView() {
    Engine::ObjectRenderer3D* view = _avatarModelView.Get();
    if (!view) return;
    // Makes the check run once per subscription. On the direct path from OnControlStart no
    // listener was added.
    view->TargetInstantiated -= {this, &MyRoomGridControlItem::GetAvatarCustomFromModelView};
    // The avatar's animation player binds itself to the model it stands next to; the tile only
    // reports a view that made no model.
    if (!view->Target())
        Engine::Log::Error("[MyRoomGridControlItem] GetAvatarCustomFromModelView: no avatar was found on the model view");
}

void MyRoomGridControlItem::TriggerEvent(std::string_view pEvent) {
    if (AvatarAnimationPlayer* player = _avatarAnimation.Get()) player->PlayEventAnimation(pEvent);
}

} // namespace Zorvex::Project::UI::Controls
