#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/field/screen/JumbotronContent.h"

#include <string_view>

namespace Zorvex::Project {

class JumbotronVIPRoom;

// The avatar panel: the VIP room's avatar plays a named event; the content completes after the
// exit time (never by itself with an exit time of 0 or less). A newer animation replaces the
// pending completion of an older one.
class JumbotronAvatarContent final : public JumbotronContent {
public:
    Engine::Event<void()> OnAnimationStarted;
    Engine::Event<void()> OnAnimationCompleted;

    void SetRoom(JumbotronVIPRoom* room) { _room = room; }
    JumbotronVIPRoom* Room() const { return _room.Get(); }

    void PlayAnimation(std::string_view eventName, float exitTime);
    bool IsCompletionPending() const;

    void OnAnimationStart();

private:
    void AnimationComplete();

    Engine::Ref<JumbotronVIPRoom> _room;
};

} // namespace Zorvex::Project
