#pragma once

#include "engine/core/Ref.h"
#include "game/avatar/animation/ScreenAnimationData.h"
#include "game/data/constants/UserDefines.h"
#include "game/shell/AvatarAnimationPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Project {

class AvatarCustom;
class AvatarAnimatorEvents;

// Keeps a screen's avatar busy: plays the screen's animation list (at random or in order, with the
// idle between when the data says so), plays reactions to named events (where the room theme may
// put in an animation of its own), and freezes the avatar in still poses. Every animation and pose
// comes with its facial expression. The avatar is bound by its owner (SetAvatarCustom, again after
// each rebuild of the avatar, as a rebuild replaces its events component).
class PlayAvatarAnimation final : public AvatarAnimationPlayer {
public:
    // What PlayNextAnimation and SetPose answer when they could not play.
    static constexpr std::string_view ERROR_RESULT = "Error";
    // The random stream of the picks.
    static constexpr std::string_view RANDOM_STREAM = "AvatarAnimation";

    // ---- set where the component is placed ----
    void SetScreenAnimationData(std::shared_ptr<const ScreenAnimationData> data) { _screenAnimationData = std::move(data); }
    const std::shared_ptr<const ScreenAnimationData>& GetScreenAnimationData() const { return _screenAnimationData; }
    void SetAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    bool AutoPlay() const { return _autoPlay; }

    // ---- operations ----
    // Binds the avatar and listens to the end of its animations; with auto-play set and
    // `dontAutoPlay` false, starts the list from its first position. None is refused (logged).
    void SetAvatarCustom(AvatarCustom* avatarCustom, bool dontAutoPlay = false);
    // Replaces the data; none is ignored.
    void ChangeScreenAnimData(std::shared_ptr<const ScreenAnimationData> newData);
    // Plays the next animation of the list and answers its name; "Error" without data or with an
    // empty list.
    std::string PlayNextAnimation();
    // Plays one animation with its expression on the bound avatar.
    void PlayAnimation(UserDefines::AvatarAnimation animation) override;
    // Binds `avatarCustom` (when given) without starting anything, stops listening to animation
    // ends and freezes the avatar in the pose; answers the pose's name or "Error".
    std::string SetPose(UserDefines::AvatarPose pose, AvatarCustom* avatarCustom = nullptr);
    // Binds `avatarCustom` (when given) without starting anything and plays the event's reaction.
    void PlayEventAnimation(std::string_view eventName, AvatarCustom* avatarCustom);
    // The menus' form: the reaction on the avatar already bound.
    void PlayEventAnimation(std::string_view eventName) override { PlayEventAnimation(eventName, nullptr); }
    // The bound avatar finished an animation clip: drives the loop.
    void OnAnimationCompleted();

    // ---- state, read by tests and owners ----
    AvatarCustom* BoundAvatar() const;
    int32_t CurrentAnimationIndex() const { return _currentAnimationIndex; }
    bool IsPlayingIdleBetween() const { return _isPlayingIdleBetween; }
    // Whether it listens to the end of the bound avatar's animations.
    bool IsListening() const;

    // The expression index shown with an animation (table value minus one), or -1 to keep the face.
    static int32_t ExpressionFor(UserDefines::AvatarAnimation animation);

private:
    void Unsubscribe();

    std::shared_ptr<const ScreenAnimationData> _screenAnimationData;
    bool _autoPlay = false;
    Engine::Ref<AvatarCustom> _avatarCustom;
    Engine::Ref<AvatarAnimatorEvents> _animatorEvents;
    int32_t _currentAnimationIndex = 0;
    bool _isPlayingIdleBetween = false;
};

} // namespace Zorvex::Project
