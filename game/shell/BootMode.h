#pragma once

#include "framework/Mode.h"

#include <any>
#include <string_view>
#include <vector>

namespace Engine {
class Canvas;
}

namespace Zorvex::Project {

// The first mode: sets the frame rate and the landscape orientations, starts the picture cache,
// makes the UI canvas with the five view stacks and hands over to the menu mode, all within
// LoadAssets. Without the canvas the boot stops and the composition root records why.
class BootMode final : public Tandrel::Mode {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr std::string_view CanvasMissingMessage = "CANVAS ASSET IS NULL: UI/UICanvas";

    // The arguments are ignored.
    void LoadAssets(const std::vector<std::any>& args) override;
    // The canvas kept across scene loads, or none when the boot cannot go on (logged).
    Engine::Canvas* CreateCanvas();
    void OnFlowCompleted();

protected:
    void OnDispose() override {}
};

} // namespace Zorvex::Project
