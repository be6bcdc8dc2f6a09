#include "engine/prefs/PrefsStore.h"

namespace Engine {

// Out of line so the vtable has one home.
PrefsStore::~PrefsStore() = default;

std::vector<std::string> PrefsStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    const PrefsTable::Entries& entries = _table.All();
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

} // namespace Engine
