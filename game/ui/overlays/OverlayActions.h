#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvex::Tandrel {
class View;
}

namespace Zorvex::Project::UI {

// What the small overlays of this folder share: their sounds, their exit, and the preferences they
// write straight to the store.
class OverlayActions {
public:
    OverlayActions() = delete;
    // Takes `view` off its stack: pops the stack when the view is its top one, closes a view that
    // no stack holds, and leaves alone (logged) a view that is hidden below another, so an exit
    // never removes someone else's view. False when the view is already going or was left alone.
    static bool PopOwnView(Tandrel::View& view, bool skipAnimation);
    // Writes an integer straight to the persistent key-value store; the next save of the
    // preferences writes it out.
    static void StoreInt(std::string_view key, int32_t value);
    static int32_t ReadInt(std::string_view key, int32_t defaultValue);
    // Opens a link of the build's settings; an empty link opens nothing (logged). True when handed over.
    static bool OpenLink(std::string_view what, std::string_view link);
};

} // namespace Zorvex::Project::UI
