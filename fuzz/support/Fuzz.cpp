/*
 * Cuts text into pieces, silences the console log and stops the process on a broken promise.
 */
#include "fuzz/support/Fuzz.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace KorvoFuzz {

std::vector<std::string> Fuzz::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // Empty pieces are kept: "a,,b," cut at ',' gives "a", "", "b" and "".
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

bool Fuzz::QuietLog() {
    if (std::getenv("KORVO_FUZZ_LOG") == nullptr) Engine::Log::SetConsoleEnabled(false);
    return true;
}

void Fuzz::Require(bool condition, std::string_view promise) {
    if (condition) return;
    // The length is passed along because a string_view need not end in NUL.
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

} // namespace KorvoFuzz
