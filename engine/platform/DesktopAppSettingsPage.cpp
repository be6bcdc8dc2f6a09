/*
 * Meets a request to open the app's settings page with a log line and true, as there is no page to
 * show.
 */
#include "engine/platform/DesktopAppSettingsPage.h"

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<IAppSettingsPage> IAppSettingsPage::MakeDesktop(Scene&) {
    return std::make_unique<DesktopAppSettingsPage>();
}

bool DesktopAppSettingsPage::Open() {
    Log::Info("[DesktopAppSettingsPage]Open- The desktop has no settings page for the app; nothing to open");
    return true;
}

} // namespace Engine
