#pragma once

#include "framework/net/IRequestBinaryData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel::Net {

// Bytes with the content type they are sent as (empty: the form's default type).
class RequestBinaryData : public IRequestBinaryData {
public:
    RequestBinaryData(std::vector<std::uint8_t> bytes, std::string contentType)
        : _bytes(std::move(bytes)), _contentType(std::move(contentType)) {}

    std::string ContentType() const override { return _contentType; }
    std::vector<std::uint8_t> ToByteArray() const override { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
    std::string _contentType;
};

} // namespace Zorvex::Tandrel::Net
