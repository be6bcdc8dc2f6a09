/*
 * Keeps an ordered table of unique, non-empty layer names in which a name's index is its height.
 * Both ways of changing the table check first and write after, so a refused call leaves the names
 * and the revision as they were.
 */
#include "engine/ui/SortingLayers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

SortingLayers::SortingLayers() : _names{std::string(DefaultLayer), std::string(CalloutLayer)} {}

bool SortingLayers::SetLayers(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            Log::Error("SortingLayers: a layer name is empty; table unchanged");
            return false;
        }
        // Searches just the names before this one: in {A, B, A} the third finds the first and is
        // refused.
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
            names.begin() + static_cast<std::ptrdiff_t>(i)) {
            Log::Error("SortingLayers: layer \"" + names[i] + "\" is listed twice; table unchanged");
            return false;
        }
    }
    _names = names;
    // {A, B} becomes Default 0, A 1, B 2.
    if (std::find(_names.begin(), _names.end(), DefaultLayer) == _names.end())
        _names.insert(_names.begin(), std::string(DefaultLayer));
    ++_revision;
    return true;
}

bool SortingLayers::Add(std::string name) {
    if (name.empty() || Contains(name)) {
        Log::Error("SortingLayers: cannot add layer \"" + name + "\" (empty or already known)");
        return false;
    }
    _names.push_back(std::move(name));
    ++_revision;
    return true;
}

int SortingLayers::ValueOf(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
