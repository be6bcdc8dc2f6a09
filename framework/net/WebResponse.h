#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorvex::Tandrel::Net {

// What came back: a status code (0 when no answer arrived), the body, and an error text when
// the request could not be made.
struct WebResponse {
    int statusCode = 0;
    std::vector<std::uint8_t> body;
    std::string error;

    bool IsSuccess() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
};

} // namespace Zorvex::Tandrel::Net
