#pragma once

#include "framework/net/AcceptType.h"
#include "framework/net/OAuthHeaderData.h"
#include "framework/net/WebForm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel::Net {

// A request ready to hand to an IWebRequestSender: method, address, headers and body. Its
// headers may carry credentials: never log them.
class WebRequest {
public:
    WebRequest(std::string method, std::string url) : _method(std::move(method)), _url(std::move(url)) {}

    const std::string& Method() const { return _method; }
    const std::string& Url() const { return _url; }
    const std::vector<std::pair<std::string, std::string>>& HeaderList() const { return _headers; }
    const std::vector<std::uint8_t>& Body() const { return _body; }
    // The value of the first header of that name (compared without case); none when absent.
    std::optional<std::string> FindHeader(std::string_view name) const;

    // Replaces any header of that name. False (nothing set) for an empty name or for a name or
    // value with line breaks or other control characters.
    bool SetHeader(std::string name, std::string value);
    // False for an empty header: a failed signing must never turn into a request.
    bool SetHeader(const OAuthHeaderData& header);
    // The Accept header for the type; nothing for DontCare.
    void SetAccept(AcceptType accept);
    void SetBody(std::vector<std::uint8_t> body) { _body = std::move(body); }
    // The form's bytes and its Content-Type.
    void SetForm(const WebForm& form);
    // A JSON text and the JSON content type.
    void SetJson(std::string_view json);

private:
    std::string _method;
    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::vector<std::uint8_t> _body;
};

} // namespace Zorvex::Tandrel::Net
