#pragma once

#include <string_view>

namespace Zorvex::Project::UI {

// The game-flow screens' sounds, all on the "SFX" channel.
class FlowAudio {
public:
    FlowAudio() = delete;

    static constexpr std::string_view ButtonClick = "Audio/SFX/UI_ButtonClick_Generic";

    // Plays the clip once; nothing without an audio manager.
    static void Play(std::string_view path);
};

} // namespace Zorvex::Project::UI
