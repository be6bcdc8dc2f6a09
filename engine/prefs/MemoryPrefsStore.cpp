#include "engine/prefs/MemoryPrefsStore.h"

#include "engine/core/Log.h"

#include <string>

namespace Engine {

bool MemoryPrefsStore::Save() {
    ++_saveCount;
    if (_saveFails) {
        Log::Error("Prefs: save failed (memory store set to fail)");
        return false;
    }
    return true;
}

} // namespace Engine
