/*
 * Plays an album picker: one Open, then one Pick or Cancel; a second Open meanwhile is refused.
 */
#include "engine/platform/ScriptedAlbumPicker.h"

namespace Engine {

bool ScriptedAlbumPicker::Open(const std::filesystem::path& folder) {
    if (_open) return false;
    _open = true;
    _openedAt.push_back(folder);
    return true;
}

void ScriptedAlbumPicker::Pick(const std::string& path) {
    if (!_open) return;
    // Closed first, so a Picked handler may call Open again.
    _open = false;
    Picked.Raise(path);
}

void ScriptedAlbumPicker::Cancel() {
    if (!_open) return;
    _open = false;
    Cancelled.Raise();
}

} // namespace Engine
