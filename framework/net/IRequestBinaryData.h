#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorvex::Tandrel::Net {

// An attachment of a request form.
class IRequestBinaryData {
public:
    virtual ~IRequestBinaryData() = default;
    virtual std::string ContentType() const = 0;
    virtual std::vector<std::uint8_t> ToByteArray() const = 0;
};

} // namespace Zorvex::Tandrel::Net
