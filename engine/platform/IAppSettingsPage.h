#pragma once

#include "engine/core/SceneService.h"

#include <memory>

namespace Engine {

class Scene;

// The system's settings page of this app, where the player grants what was denied for good.
class IAppSettingsPage : public SceneService {
public:
    // False (logged) when the page could not be opened.
    virtual bool Open() = 0;

    static std::unique_ptr<IAppSettingsPage> MakeDesktop(Scene& scene);
};

} // namespace Engine
