/*
 * Holds HTTP header names as C string constants. HTTP ignores case in these names, but comparing
 * the strings directly does not.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

// Header names.
class Headers {
public:
    static constexpr const char* X_HTTP_METHOD_OVERRIDE = "X-HTTP-Method-Override";
    static constexpr const char* CONTENT_TYPE = "Content-Type";
    static constexpr const char* CONTENT_LENGTH = "Content-Length";
    static constexpr const char* ACCEPT_TYPE = "Accept";
};

} // namespace Zorvex::Tandrel::Net
