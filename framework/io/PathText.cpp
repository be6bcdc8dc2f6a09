/*
 * Gives paths one text form so that they can be compared as strings: FullPath builds that form,
 * and Below cuts one such text off the front of another.
 */
#include "framework/io/PathText.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel {

std::string PathText::FullPath(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    std::string text = (ec ? path : absolute).lexically_normal().generic_string();
    std::replace(text.begin(), text.end(), '\\', '/');
    // "a/b/" and "a/b" are the same folder; the root keeps its "/".
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::string> PathText::Below(std::string_view full, std::string_view base) {
    if (!full.starts_with(base)) return std::nullopt;
    // With "/a/b/c.txt" and "/a/b" the rest is "/c.txt", giving "c.txt"; equal texts give an empty
    // string, not none.
    std::string_view rest = full.substr(base.size());
    if (rest.starts_with('/')) rest.remove_prefix(1);
    return std::string(rest);
}

} // namespace Zorvex::Tandrel
