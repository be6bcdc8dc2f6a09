#pragma once

#include <cstdint>

namespace Engine {

// Physical keys the game and the debug tools read. `Count` is not a key: it sizes the key table.
enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

constexpr bool IsValidKey(KeyCode key) {
    const int value = static_cast<int>(key);
    return value > static_cast<int>(KeyCode::None) && value < KeyCodeCount;
}

} // namespace Engine
