#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KorvoFuzz {

// What every fuzz target needs around its one input.
class Fuzz {
public:
    static std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }
    static std::string_view Text(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
    // The input cut at every `separator`; an empty input is one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);

    // Turns the console log off, unless KORVO_FUZZ_LOG is set (to read what a single input does):
    // refused inputs are the rule here, and their log lines would drown the fuzzer's. Answers true,
    // so a target can call it once from a static.
    static bool QuietLog();

    // A broken promise of the code under test: printed, then aborted, so the fuzzer keeps the
    // input as a crash.
    static void Require(bool condition, std::string_view promise);
};

} // namespace KorvoFuzz
