/*
 * Holds unowned pointers to the added cameras, each listed once, and picks the winner by scanning
 * them all.
 */
#include "engine/render/VirtualCameraRegistry.h"

#include "engine/render/VirtualCamera.h"

#include <algorithm>

namespace Engine {

uint64_t VirtualCameraRegistry::Add(VirtualCamera& camera) {
    if (std::ranges::find(_live, &camera) == _live.end()) _live.push_back(&camera);
    // The number rises even for a camera already listed, so adding it again makes it the newest
    // among equals.
    return ++_counter;
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) { std::erase(_live, &camera); }

VirtualCamera* VirtualCameraRegistry::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _live) {
        if (!camera->IsLive()) continue;
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->LiveSince() > best->LiveSince()))
            best = camera;
    }
    return best;
}

} // namespace Engine
