#pragma once

#include "engine/core/Scene.h"

namespace Engine {

// A device stand-in of this scene: the one a test or backend installed with
// scene.SetService<I>(...), else the desktop one (I::MakeDesktop), made on first use.
template <class I>
I& PlatformService(Scene& scene) {
    if (I* installed = scene.FindService<I>()) return *installed;
    return scene.SetService<I>(I::MakeDesktop(scene));
}

} // namespace Engine
