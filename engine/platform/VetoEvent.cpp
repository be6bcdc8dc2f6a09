/*
 * Keeps a list of callbacks and asks them one question, allowing a callback to add, remove or
 * clear entries, or ask again, in the middle of it. `_asking` counts the asks under way. While it
 * is above zero, entries are only flagged as removed, so indexes hold; the outermost EndAsk erases
 * the flagged ones.
 */
#include "engine/platform/VetoEvent.h"

#include <algorithm>

namespace Engine {

void VetoEvent::Add(Callback callback) {
    if (!callback) return;
    // Each entry has its own allocation, so the reference Ask holds survives the vector growing
    // when a callback adds another.
    _entries.push_back(std::make_unique<Entry>(Entry{std::move(callback), false}));
}

VetoEvent& VetoEvent::operator+=(Callback callback) {
    Add(std::move(callback));
    return *this;
}

VetoEvent& VetoEvent::operator-=(const Callback& callback) {
    Remove(callback);
    return *this;
}

bool VetoEvent::Remove(const Callback& callback) {
    // Searched from the back: of a callback added twice, the later one goes.
    for (size_t i = _entries.size(); i-- > 0;) {
        if (!_entries[i]->removed && _entries[i]->callback == callback) {
            Drop(i);
            return true;
        }
    }
    return false;
}

void VetoEvent::Clear() {
    if (_asking == 0) {
        _entries.clear();
        return;
    }
    for (auto& e : _entries) e->removed = true;
    _compact = true;
}

bool VetoEvent::Contains(const Callback& callback) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return !e->removed && e->callback == callback; });
}

int VetoEvent::Count() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->removed; }));
}

bool VetoEvent::Ask() {
    ++_asking;
    bool allowed = true;
    // Entries added during the ask land past `count` and wait for the next one.
    const size_t count = _entries.size();
    try {
        for (size_t i = 0; i < count; ++i) {
            Entry& e = *_entries[i];
            if (e.removed) continue;
            // A dead callback is dropped without a vote; until an ask finds it, Count still
            // includes it.
            if (!e.callback.IsAlive()) {
                e.removed = true;
                _compact = true;
                continue;
            }
            if (!e.callback()) allowed = false;
        }
    } catch (...) {
        // Without this a throwing callback would leave `_asking` raised, and flagged entries would
        // never be erased.
        EndAsk();
        throw;
    }
    EndAsk();
    return allowed;
}

void VetoEvent::Drop(size_t index) {
    if (_asking == 0) {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        _entries[index]->removed = true;
        _compact = true;
    }
}

void VetoEvent::EndAsk() {
    if (--_asking == 0 && _compact) {
        std::erase_if(_entries, [](const auto& e) { return e->removed; });
        _compact = false;
    }
}

} // namespace Engine
