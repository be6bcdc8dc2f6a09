/*
 * Formats a signed header as text; a field that is none prints as nothing.
 */
#include "framework/net/OAuthHeaderData.h"

#include <fmt/format.h>

namespace Zorvex::Tandrel::Net {

std::string OAuthHeaderData::ToString() const {
    return fmt::format("Header: {0}, Contents: {1}", _header.value_or(""), _contents.value_or(""));
}

} // namespace Zorvex::Tandrel::Net
