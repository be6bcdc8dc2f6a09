/*
 * Plays a clip and reports its start and its completion through two events. The player's own end
 * and the exit timer both lead to VideoComplete, which stops the player and raises
 * OnVideoCompleted.
 */
#include "game/core/field/screen/JumbotronVideoContent.h"

#include "engine/core/SceneObject.h"
#include "engine/render/VideoPlayer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"

namespace Zorvex::Project {

void JumbotronVideoContent::SetPlayer(Engine::VideoPlayer* player) { _player = player; }
Engine::VideoPlayer* JumbotronVideoContent::Player() const { return _player.Get(); }

void JumbotronVideoContent::OnCreate() {
    // A player given through SetPlayer before this call wins over the one found among the
    // children.
    if (!_player) _player = GetSceneObject().GetComponentInChildren<Engine::VideoPlayer>(true);
    if (Engine::VideoPlayer* player = _player.Get()) {
        player->Started += Engine::Delegate<void(Engine::VideoPlayer&)>::Owned(this, [this](Engine::VideoPlayer&) { OnVideoStarted(); });
        player->Finished += Engine::Delegate<void(Engine::VideoPlayer&)>::Owned(this, [this](Engine::VideoPlayer&) { VideoComplete(); });
    }
}

void JumbotronVideoContent::StartVideo(std::string_view path, float exitTime) {
    Engine::VideoPlayer* player = _player.Get();
    if (!player) return;
    if (const auto clip = Engine::Resources::Load<Engine::VideoClip>(path)) {
        player->SetClip(*clip);
        player->Play();
    }
    // The timer does not depend on the clip having loaded, so a positive exit time still completes
    // the panel.
    if (exitTime > 0.0f) Engine::Invoke(*this, "VideoComplete", [this] { VideoComplete(); }, exitTime);
}

void JumbotronVideoContent::VideoComplete() {
    // When the clip ends before the exit time, the waiting timer would otherwise complete the
    // panel a second time.
    Engine::CancelInvoke(*this, "VideoComplete");
    if (Engine::VideoPlayer* player = _player.Get()) player->Stop();
    OnVideoCompleted();
}

} // namespace Zorvex::Project
