/*
 * Turns the raw texts of an article into usable values on each call, leaving the stored strings
 * untouched. Both address getters share one check that logs a rejected text under the field's
 * name.
 */
#include "game/data/records/NewsArticleInfo.h"

#include "engine/core/Log.h"

#include <cctype>

namespace Zorvex::Vimble {

namespace {

// A scheme ("https") followed by "://" and something more.
bool IsAbsoluteAddress(const std::string& text) {
    const size_t separator = text.find("://");
    if (separator == std::string::npos || separator == 0 || separator + 3 >= text.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 0; i < separator; ++i) {
        // The cast matters because the cctype functions are undefined for negative char values.
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // Scans the whole text, so a space or line break after the scheme also fails it.
    for (const char c : text)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

std::optional<std::string> NewsArticleInfo::AbsoluteAddress(const std::string& text, const char* field) {
    // An empty text is a normal absence and returns before the warning.
    if (text.empty()) return std::nullopt;
    if (IsAbsoluteAddress(text)) return text;
    Engine::Log::Warning(std::string("[NewsArticleInfo]") + field + "- '" + text + "' is not an absolute address");
    return std::nullopt;
}

std::optional<std::string> NewsArticleInfo::Url() const { return AbsoluteAddress(url, "Url"); }

std::optional<std::string> NewsArticleInfo::ImageUrl() const { return AbsoluteAddress(imageUrl, "ImageUrl"); }

NewsArticleInfo::LocalDateTime NewsArticleInfo::PublishedDate(LocalDateTime now) const {
    if (published.empty()) return now;
    return Project::DateText::ParseDateTime(published).value_or(Project::DateText::ZeroDate());
}

} // namespace Zorvex::Vimble
