#include "engine/prefs/MemoryPrefsStore.h"

#include "engine/core/Log.h"

#include <string>

namespace Engine {

int32_t MemoryPrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return _table.GetInt(key, defaultValue);
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _table.GetFloat(key, defaultValue);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    _table.Set(key, std::string(value));
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _table.GetString(key, defaultValue);
}

bool MemoryPrefsStore::Save() {
    ++_saveCount;
    if (_saveFails) {
        Log::Error("Prefs: save failed (memory store set to fail)");
        return false;
    }
    return true;
}

} // namespace Engine
