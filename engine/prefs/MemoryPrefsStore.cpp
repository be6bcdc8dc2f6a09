/*
 * Counts each save, then either fails on demand, leaving the changes marked, or forgets them as if
 * written.
 */
#include "engine/prefs/MemoryPrefsStore.h"

#include "engine/core/Log.h"

#include <string>

namespace Engine {

bool MemoryPrefsStore::Save() {
    ++_saveCount;
    if (_saveFails) {
        _anySaveFailed = true;
        Log::Error("Prefs: save failed (memory store set to fail)");
        return false;
    }
    Table().ForgetChanges();
    return true;
}

} // namespace Engine
