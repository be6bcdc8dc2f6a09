#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/field/screen/JumbotronContentType.h"
#include "game/core/field/screen/JumbotronOverlayState.h"
#include "game/core/field/screen/OneShotEvent.h"

#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class JumbotronAvatarContent;
class JumbotronOverlay;
class JumbotronStaticContent;
class JumbotronTeamIcon;
class JumbotronVIPRoom;
class JumbotronVideoContent;

// The stadium's big screen: one content panel at a time (resting colour, pictures, the avatar,
// video) slides in while the others slide out, with one overlay on top. While the how-to-play
// overlay shows, every request waits and is replayed in order when the player skips it.
//
// Content-finished and tutorial-finished are one-shot: raised once, then every subscriber is
// dropped; callers subscribe anew each time.
class FieldJumbotron final : public Engine::Component {
public:
    struct Parts {
        JumbotronStaticContent* staticContent = nullptr;
        JumbotronStaticContent* imageContent = nullptr;
        JumbotronVideoContent* videoContent = nullptr;
        JumbotronAvatarContent* avatarContent = nullptr;
        JumbotronVIPRoom* vipRoom = nullptr;
        JumbotronOverlay* overlay = nullptr;
        Engine::SceneObject* eyeFocalPoint = nullptr;
        Engine::SceneObject* contentReadyPosition = nullptr;
        Engine::SceneObject* contentOutPosition = nullptr;
    };

    // Raised when a video starts; dropped with the content-finished subscribers.
    OneShotEvent OnContentStarted;
    OneShotEvent OnContentFinished;
    OneShotEvent OnTutorialFinished;

    void SetParts(const Parts& parts);

    // Team logo on every icon, the VIP room set up for the team, the resting panel in the team's
    // background colour. An unknown team is logged and changes nothing.
    void SetTeam(std::string_view team);
    // The avatar plays the event; content finished after the exit time (> 0). Without an avatar
    // panel the screen still finishes after the exit time, so a game never waits on a missing panel.
    void PlayAvatarAnimation(std::string_view eventName, JumbotronOverlayState overlayState, float exitTime);
    // Pictures have no timer: `exitTime` is accepted and has no effect.
    void ShowImage(std::string_view filePath, JumbotronOverlayState overlayState, float exitTime);
    void ShowImageSequence(std::span<const std::string> files, JumbotronOverlayState overlayState, float exitTime);
    void ShowImageSequence(std::span<const std::string_view> files, JumbotronOverlayState overlayState, float exitTime);
    void PlayVideo(std::string_view videoPath, JumbotronOverlayState overlayState, float exitTime);
    void ShowStaticContent(JumbotronOverlayState overlayState);

    // The point the game camera turns to at the end of a game.
    Engine::SceneObject* eyeFocalPoint() const { return _eyeFocalPoint.Get(); }
    bool IsTutorialVisible() const;
    // Lets go of the how-to-play overlay without replaying what waited behind it (the waiting
    // requests and tutorial-finished subscribers are dropped): the end of a game calls it before
    // its outro, so the outro never waits on a skip that no one will make.
    void ReleaseTutorialHold();
    // Requests waiting behind the how-to-play overlay.
    int QueuedRequestCount() const { return OnTutorialFinished.Count(); }

    JumbotronContentType CurrentContentType() const { return _currentContentType; }
    JumbotronStaticContent* StaticContent() const;
    JumbotronStaticContent* ImageContent() const;
    JumbotronVideoContent* VideoContent() const;
    JumbotronAvatarContent* AvatarContent() const;
    JumbotronVIPRoom* VIPRoom() const;
    JumbotronOverlay* Overlay() const;
    const std::vector<Engine::Ref<JumbotronTeamIcon>>& TeamIcons() const { return _teamIcons; }
    const glm::vec3& ContentVisiblePosition() const { return _contentVisiblePosition; }

    void OnCreate() override;
    void OnStart() override;

private:
    void SetContentType(JumbotronContentType type);
    void SetOverlayState(JumbotronOverlayState state);
    void ContentStarted();
    void ContentFinished();
    void TutorialDismissed();
    // True when the request was queued behind the how-to-play overlay.
    bool QueueWhileTutorial(Engine::Delegate<void()> request);
    void WirePanels();

    Engine::Ref<JumbotronStaticContent> _staticContent;
    Engine::Ref<JumbotronStaticContent> _imageContent;
    Engine::Ref<JumbotronVideoContent> _videoContent;
    Engine::Ref<JumbotronAvatarContent> _avatarContent;
    Engine::Ref<JumbotronVIPRoom> _vipRoom;
    Engine::Ref<JumbotronOverlay> _overlay;
    Engine::Ref<Engine::SceneObject> _eyeFocalPoint;
    Engine::Ref<Engine::SceneObject> _contentReadyPosition;
    Engine::Ref<Engine::SceneObject> _contentOutPosition;
    std::vector<Engine::Ref<JumbotronTeamIcon>> _teamIcons;
    glm::vec3 _contentVisiblePosition{0.0f};
    JumbotronContentType _currentContentType = JumbotronContentType::Static;
    bool _panelsWired = false;
};

} // namespace Zorvex::Project
