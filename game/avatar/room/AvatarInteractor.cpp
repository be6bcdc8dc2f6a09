#include "game/avatar/room/AvatarInteractor.h"

#include "game/avatar/room/AvatarRoom.h"

namespace Zorvex::Project {

void AvatarInteractor::OnBeginDrag(Engine::PointerEventData&) {}
void AvatarInteractor::OnDrag(Engine::PointerEventData&) {}
void AvatarInteractor::OnEndDrag(Engine::PointerEventData&) {}
void AvatarInteractor::OnPointerClick(Engine::PointerEventData&) {}
void AvatarInteractor::SetupReturnTween() {}
void AvatarInteractor::OnTweenComplete() { _tweenID = -1; }
void AvatarInteractor::OnEnable() {}
Engine::SceneObject* AvatarInteractor::CurrentAvatarObject() const { return nullptr; }

} // namespace Zorvex::Project
