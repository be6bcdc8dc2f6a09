#pragma once

namespace Zorvex::Tandrel {

// Insets of the device's safe area in canvas units, as the game supplies them: positive values move
// the left and bottom edges in; negative values move the right and top edges in.
struct SafeAreaMargins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const SafeAreaMargins&, const SafeAreaMargins&) = default;
};

} // namespace Zorvex::Tandrel
