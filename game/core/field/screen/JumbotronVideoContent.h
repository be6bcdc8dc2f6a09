#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/field/screen/JumbotronContent.h"

#include <string_view>

namespace Engine {
class VideoPlayer;
}

namespace Zorvex::Project {

// The video panel: plays a clip and completes at its end or after an exit time.
class JumbotronVideoContent final : public JumbotronContent {
public:
    Engine::Event<void()> OnVideoStarted;
    Engine::Event<void()> OnVideoCompleted;

    void SetPlayer(Engine::VideoPlayer* player);
    Engine::VideoPlayer* Player() const;

    void StartVideo(std::string_view path, float exitTime);

    void OnCreate() override;

private:
    void VideoComplete();

    Engine::Ref<Engine::VideoPlayer> _player;
};

} // namespace Zorvex::Project
