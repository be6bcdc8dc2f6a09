#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Random;
}

namespace Zorvex::Project {

// A 128-bit identifier, written as 36 characters: lower-case hex digits in groups of 8-4-4-4-12
// joined by hyphens. League records store it as that text.
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    // The hyphenated form, or 32 hex digits without hyphens; either letter case, optionally in
    // braces. None for anything else.
    static std::optional<Guid> TryParse(std::string_view text);
    // A random version-4 identifier drawn from `random`.
    static Guid NewGuid(Engine::Random& random);
    static constexpr Guid Empty() { return Guid(); }

    bool IsEmpty() const { return *this == Guid(); }
    const Bytes& GetBytes() const { return _bytes; }
    std::string ToString() const;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes _bytes{};
};

} // namespace Zorvex::Project

template <>
struct std::hash<Zorvex::Project::Guid> {
    size_t operator()(const Zorvex::Project::Guid& guid) const noexcept;
};
