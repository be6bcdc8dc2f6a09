/*
 * Drives the bound avatar from a ScreenAnimationData. PlayNextAnimation picks an entry and hands
 * it to PlayAnimation, which adds the expression; when the avatar's events component reports the
 * end of a clip, OnAnimationCompleted plays the idle or the next entry, and so closes the loop.
 * SetAvatarCustom must come first, since it makes both the binding and the subscription that the
 * loop lives on. SetPose cuts that subscription, and PlayEventAnimation plays a reaction without
 * moving the list position.
 */
#include "game/avatar/animation/PlayAvatarAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/utils/EnumUtils.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/analytics/AnalyticsManager.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {

using Animation = UserDefines::AvatarAnimation;

// A value without a registered name comes out as its number, so logs and answers still tell which
// value it was.
template <class E>
std::string NameOf(E value) {
    const auto name = Tandrel::EnumUtils::GetName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(value));
}

// The room theme in force, or none (no manager, or a manager without a Default record).
const AvatarRoomTheme* CurrentRoomTheme() {
    const AvatarThemeManager* manager = AvatarThemeManager::Find();
    return manager ? manager->CurrentTheme().get() : nullptr;
}

} // namespace

// The table counts expressions from one and the avatar from zero: an entry of 3 gives 2. An
// animation missing from the table gives -1, and so does an entry of 0.
int32_t PlayAvatarAnimation::ExpressionFor(Animation animation) {
    const auto& table = UserDefines::AvatarAnimationFacial();
    const auto found = table.find(animation);
    return found == table.end() ? -1 : found->second - 1;
}

AvatarCustom* PlayAvatarAnimation::BoundAvatar() const { return _avatarCustom.Get(); }

bool PlayAvatarAnimation::IsListening() const { return _animatorEvents.Get() != nullptr; }

// Must run before _animatorEvents is pointed elsewhere, as the handler can only be taken off the
// component it was added to. With nothing subscribed it only clears the reference.
void PlayAvatarAnimation::Unsubscribe() {
    if (AvatarAnimatorEvents* events = _animatorEvents.Get())
        events->OnAnimationDonePlaying -= {this, &PlayAvatarAnimation::OnAnimationCompleted};
    _animatorEvents.Reset();
}

void PlayAvatarAnimation::SetAvatarCustom(AvatarCustom* avatarCustom, bool dontAutoPlay) {
    // Refused before anything is touched, so the earlier avatar stays bound and listened to.
    if (!avatarCustom) {
        Engine::Log::Error("[PlayAvatarAnimation]SetAvatarCustom- Can not set the avatar custom since it is null.");
        return;
    }
    Unsubscribe();
    _avatarCustom = avatarCustom;
    AvatarAnimatorEvents* events = avatarCustom->AnimatorEvents();
    // The avatar is already bound here, so single animations and poses still work, but there is no
    // loop and auto-play does not start.
    if (!events) {
        Engine::Log::Error("[PlayAvatarAnimation]SetAvatarCustom- Can not find AnimatorEvents to subscribe events. No "
                           "OnComplete will be captured.");
        return;
    }
    events->OnAnimationDonePlaying += {this, &PlayAvatarAnimation::OnAnimationCompleted};
    _animatorEvents = events;
    // Comes after the subscription, so that the end of the first clip is heard and the loop can go
    // on.
    if (_autoPlay && !dontAutoPlay) {
        _currentAnimationIndex = 0;
        PlayNextAnimation();
    }
}

// The clip under way and the list position are left alone; the new list counts from the next pick.
// PlayNextAnimation deals with a position that no longer fits, such as 4 in a list of two.
void PlayAvatarAnimation::ChangeScreenAnimData(std::shared_ptr<const ScreenAnimationData> newData) {
    if (newData) _screenAnimationData = std::move(newData);
}

std::string PlayAvatarAnimation::PlayNextAnimation() {
    const ScreenAnimationData* data = _screenAnimationData.get();
    if (!data) {
        Engine::Log::Error("[PlayAvatarAnimation]PlayNextAnimation- The animation data is not set. Can not play next "
                           "animation.");
        return std::string(ERROR_RESULT);
    }
    const auto count = static_cast<int32_t>(data->animations.size());
    // An empty list has nothing to pick from, at random or in order.
    if (count == 0) {
        Engine::Log::Error("[PlayAvatarAnimation]PlayNextAnimation- The animation list is empty. Can not play next "
                           "animation.");
        return std::string(ERROR_RESULT);
    }
    if (data->playType == ScreenAnimationData::PlayType::Random) {
        // The pick is used as an index right away, so it has to stay below count.
        _currentAnimationIndex = GetScene().GetRandom().Stream(RANDOM_STREAM).Range(0, count);
    } else if (_currentAnimationIndex < 0 || _currentAnimationIndex >= count) {
        // Data replaced by a shorter list while the position was further on.
        _currentAnimationIndex = 0;
    }
    const Animation animation = data->animations[static_cast<size_t>(_currentAnimationIndex)];
    PlayAnimation(animation);
    // Moves on after playing, so the position names the entry due next. With three entries,
    // position 2 plays the last one and (2 + 1) % 3 goes back to 0.
    if (data->playType == ScreenAnimationData::PlayType::Sequential)
        _currentAnimationIndex = (_currentAnimationIndex + 1) % count;
    return NameOf(animation);
}

void PlayAvatarAnimation::PlayAnimation(Animation animation) {
    AvatarCustom* avatar = _avatarCustom.Get();
    if (!avatar) {
        Engine::Log::Error(fmt::format("[PlayAvatarAnimation]PlayNextAnimation- Can not play '{0}' since the avatar "
                                       "custom is null. Did you forget to set it?",
                                       NameOf(animation)));
        return;
    }
    avatar->PlayAnimation(animation, ExpressionFor(animation));
}

void PlayAvatarAnimation::OnAnimationCompleted() {
    const ScreenAnimationData* data = _screenAnimationData.get();
    // Without loop the list stops after one animation until someone calls PlayNextAnimation again.
    if (!data || !data->loop) return;
    // The flag tells which clip has just ended. A list animation ends with it false: it is set and
    // the idle plays. The idle ends with it true: it is cleared and the next entry plays. Without
    // it the idle would follow itself for ever.
    if (data->playIdleBetween && !_isPlayingIdleBetween) {
        _isPlayingIdleBetween = true;
        PlayAnimation(Animation::Idle);
        return;
    }
    _isPlayingIdleBetween = false;
    PlayNextAnimation();
}

std::string PlayAvatarAnimation::SetPose(UserDefines::AvatarPose pose, AvatarCustom* avatarCustom) {
    if (avatarCustom) SetAvatarCustom(avatarCustom, true);
    AvatarCustom* avatar = _avatarCustom.Get();
    if (!avatar) {
        Engine::Log::Error("[PlayAvatarAnimation]SetPose- The avatar custom is null and the pose can not be played.");
        return std::string(ERROR_RESULT);
    }
    // The end of the pose clip must not start the list.
    Unsubscribe();
    // Listening stays off even when no entry matches; SetAvatarCustom is what turns it on again.
    // The expression is shifted by one as in ExpressionFor.
    for (const UserDefines::AvatarPoseData& entry : UserDefines::AvatarPoses()) {
        if (entry.pose != pose) continue;
        avatar->SetPose(entry.time, entry.expression - 1);
        return NameOf(pose);
    }
    Engine::Log::Error(fmt::format("[PlayAvatarAnimation]SetPose- There is no pose data that matches '{0}'.", NameOf(pose)));
    return std::string(ERROR_RESULT);
}

void PlayAvatarAnimation::PlayEventAnimation(std::string_view eventName, AvatarCustom* avatarCustom) {
    if (avatarCustom) SetAvatarCustom(avatarCustom, true);
    const ScreenAnimationData* data = _screenAnimationData.get();
    if (!_avatarCustom.Get() || !data) return;
    // The screen's data must name the event, if only with an empty list, before the room theme is
    // asked.
    const EventAnmation* event = data->FindEvent(eventName);
    if (!event) {
        Engine::Log::Warning(
            fmt::format("[PlayAvatarAnimation]PlayEventAnimation- No event animation with name '{0}' found.", eventName));
        return;
    }
    // Idle stands for "the theme has nothing for this event", so a theme cannot put in the idle
    // itself as a reaction.
    Animation themed = Animation::Idle;
    if (const AvatarRoomTheme* theme = CurrentRoomTheme()) themed = theme->GetThemeAnimationsForEvent(eventName);
    const bool hasThemed = themed != Animation::Idle;
    if (!event->animations.empty()) {
        Engine::Random& random = GetScene().GetRandom().Stream(RANDOM_STREAM);
        const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(event->animations.size())));
        Animation chosen = event->animations[pick];
        // The second draw is made only when the theme has an animation; above 0.5 that one
        // replaces the screen's pick. The choice is final before the analytics below, so they name
        // what really plays.
        if (hasThemed && random.Value() > 0.5f) chosen = themed;
        if (eventName == UserDefines::AvatarAnimatorEvents::EasterEgg) {
            if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
                analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Event_Avatar_EasterEgg), "anim", NameOf(chosen));
        }
        PlayAnimation(chosen);
    } else if (hasThemed) {
        PlayAnimation(themed);
    }
    // The reaction may have cut off an idle whose flag is still set. Left set, the end of the
    // reaction would count as the end of the idle and skip the idle that belongs after it.
    if (eventName == UserDefines::AvatarAnimatorEvents::ChangeAvatarTheme) _isPlayingIdleBetween = false;
}

} // namespace Zorvex::Project
