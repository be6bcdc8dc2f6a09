/*
 * Keeps a list of callbacks that is emptied by being raised. Raise moves the list into a local one
 * and points _raising at it, so Remove and Clear can still reach callbacks whose turn has not
 * come.
 */
#include "game/core/field/screen/OneShotEvent.h"

#include <algorithm>
#include <utility>

namespace Zorvex::Project {

void OneShotEvent::Add(Callback callback) {
    if (callback) _callbacks.push_back(std::move(callback));
}

bool OneShotEvent::Remove(const Callback& callback) {
    bool removed = std::erase(_callbacks, callback) > 0;
    if (_raising)
        for (Callback& pending : *_raising)
            if (pending && pending == callback) {
                // The entry is emptied rather than erased, since Raise is walking this vector by
                // index.
                pending = nullptr;
                removed = true;
            }
    return removed;
}

bool OneShotEvent::Contains(const Callback& callback) const {
    return std::find(_callbacks.begin(), _callbacks.end(), callback) != _callbacks.end();
}

void OneShotEvent::Clear() {
    _callbacks.clear();
    if (_raising)
        for (Callback& pending : *_raising) pending = nullptr;
}

int OneShotEvent::Count() const { return static_cast<int>(_callbacks.size()); }

void OneShotEvent::Raise() {
    std::vector<Callback> current = std::exchange(_callbacks, {});
    std::vector<Callback>* outer = std::exchange(_raising, &current);
    for (size_t i = 0; i < current.size(); ++i) {
        // Called through a copy, because the callback may remove itself and so empty its own slot.
        const Callback callback = current[i];
        if (callback && callback.IsAlive()) callback();
    }
    _raising = outer;
}

} // namespace Zorvex::Project
