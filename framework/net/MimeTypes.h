/*
 * Holds media type names as C string constants.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

class MimeTypes {
public:
    // Includes its charset parameter, so it does not equal a bare "text/plain".
    static constexpr const char* UTF8_TEXT = "text/plain; charset=\"UTF-8\"";
    static constexpr const char* X_WWW_FORM_URLENCODED = "application/x-www-form-urlencoded";
    // A multipart body also needs a boundary parameter after this text, or the receiver cannot
    // split the parts.
    static constexpr const char* MULTIPART_FORM_DATA = "multipart/form-data";
    static constexpr const char* APPLICATION_JSON = "application/json";
    static constexpr const char* APPLICATION_XML = "application/xml";
    static constexpr const char* IMAGE_JPEG = "image/jpeg";
    static constexpr const char* IMAGE_PNG = "image/png";
};

} // namespace Zorvex::Tandrel::Net
