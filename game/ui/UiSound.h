#pragma once

#include <string_view>

namespace Zorvex::Project::UI {

// The screens' one-shot sounds: a clip played once on the "SFX" channel of the composition root's
// audio manager; nothing without one.
class UiSound {
public:
    UiSound() = delete;
    static void Play(std::string_view path);
};

} // namespace Zorvex::Project::UI
