#include "game/core/field/screen/JumbotronAvatarContent.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/DelayedCalls.h"
#include "game/core/field/screen/JumbotronVIPRoom.h"

namespace Zorvex::Project {

namespace {
constexpr std::string_view COMPLETE = "AnimationComplete";
}

void JumbotronAvatarContent::PlayAnimation(std::string_view eventName, float exitTime) {
    // A newer animation replaces the older one's completion: an intro still waiting to finish must
    // not end the outro shown over it.
    Engine::CancelInvoke(*this, COMPLETE);
    if (exitTime > 0.0f) Engine::Invoke(*this, COMPLETE, [this] { AnimationComplete(); }, exitTime);
    if (JumbotronVIPRoom* room = _room.Get()) {
        room->GetSceneObject().SetActive(true);
        room->SetPlayerAnimation(eventName);
    }
}

bool JumbotronAvatarContent::IsCompletionPending() const {
    return GetScene().Service<Engine::DelayedCalls>().IsInvoking(*this, COMPLETE);
}

void JumbotronAvatarContent::OnAnimationStart() { OnAnimationStarted(); }

void JumbotronAvatarContent::AnimationComplete() {
    if (JumbotronVIPRoom* room = _room.Get()) room->GetSceneObject().SetActive(false);
    OnAnimationCompleted();
}

} // namespace Zorvex::Project
