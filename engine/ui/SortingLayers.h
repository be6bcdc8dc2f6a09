#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named sorting layers of canvases, bottom first: a canvas on a later layer draws (and takes
// taps) above every canvas on an earlier one, whatever their sorting orders. "Default" always
// exists; the standard table is "Default" then "Callout", the layer that lifts an element above
// every overlay.
class SortingLayers {
public:
    static constexpr std::string_view DefaultLayer = "Default";
    static constexpr std::string_view CalloutLayer = "Callout";

    SortingLayers();

    // Replaces the table (bottom first). Refused (logged, table unchanged) when a name is empty or
    // repeated; "Default" is added at the bottom when missing.
    bool SetLayers(const std::vector<std::string>& names);
    // Adds a layer on top; refused for an empty or known name.
    bool Add(std::string name);

    bool Contains(std::string_view name) const { return ValueOf(name) >= 0; }
    // Position from the bottom, or -1 for an unknown name.
    int ValueOf(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }
    // Bumped on every change, so sort orders computed from the table know to refresh.
    unsigned Revision() const { return _revision; }

private:
    std::vector<std::string> _names;
    unsigned _revision = 0;
};

} // namespace Engine
