#pragma once

#include "engine/platform/IAppSettingsPage.h"

namespace Engine {

// The desktop has no settings page for the app (nothing is ever denied there): opening it is logged.
class DesktopAppSettingsPage final : public IAppSettingsPage {
public:
    bool Open() override;
};

} // namespace Engine
