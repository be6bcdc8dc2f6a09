#pragma once

#include "engine/platform/IAppSettingsPage.h"

namespace Engine {

// For tests: counts the times the page was opened; may be told to fail.
class ScriptedAppSettingsPage final : public IAppSettingsPage {
public:
    bool Open() override {
        ++_opened;
        return !_fails;
    }

    int OpenedCount() const { return _opened; }
    void SetFails(bool fails) { _fails = fails; }

private:
    int _opened = 0;
    bool _fails = false;
};

} // namespace Engine
