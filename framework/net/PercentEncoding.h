#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel::Net {

// Percent-encoding as OAuth and forms need it (RFC 3986): letters, digits and "-._~" stay; every
// other byte of the UTF-8 text becomes "%" and two upper-case hexadecimal digits.
class PercentEncoding {
public:
    static std::string Encode(std::string_view text);
    // One name or value of a query or form body: "+" is a blank, "%XY" a byte; none for a "%"
    // not followed by two hexadecimal digits.
    static std::optional<std::string> DecodeFormComponent(std::string_view text);

private:
    static bool IsUnreserved(unsigned char c);
    static int HexValue(char c);
};

} // namespace Zorvex::Tandrel::Net
