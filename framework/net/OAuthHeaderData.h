#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Zorvex::Tandrel::Net {

// A header made by the OAuth signer. An empty one (both fields none) means signing failed and
// must not be sent; WebRequest refuses it.
class OAuthHeaderData {
public:
    OAuthHeaderData() = default;
    OAuthHeaderData(std::string header, std::string contents) : _header(std::move(header)), _contents(std::move(contents)) {}

    const std::optional<std::string>& Header() const { return _header; }
    const std::optional<std::string>& Contents() const { return _contents; }
    bool IsEmpty() const { return !_header || !_contents; }

    // "Header: {0}, Contents: {1}". The contents carry a signature: never log this text.
    std::string ToString() const;

private:
    std::optional<std::string> _header;
    std::optional<std::string> _contents;
};

} // namespace Zorvex::Tandrel::Net
