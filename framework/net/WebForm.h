#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorvex::Tandrel::Net {

// The body of a form request: text fields and binary attachments. With no attachment it is sent
// URL-encoded, otherwise as multipart form data (RFC 7578).
class WebForm {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "file.dat";
    static constexpr const char* DEFAULT_CONTENT_TYPE = "application/octet-stream";

    struct Field {
        std::string name;
        std::string value;
    };
    struct BinaryField {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string fileName;
        std::string contentType;
    };

    void AddField(std::string name, std::string value);
    // Sent under the default file name and content type.
    void AddBinaryData(std::string name, std::vector<std::uint8_t> bytes);
    // An empty content type is the default one. A content type with control characters (which
    // would break the part's header) is refused: false, logged, nothing added.
    bool AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string fileName, std::string contentType);

    const std::vector<Field>& Fields() const { return _fields; }
    const std::vector<BinaryField>& BinaryFields() const { return _binaryFields; }
    bool IsMultipart() const { return !_binaryFields.empty(); }

    // The value of the Content-Type header for Data().
    std::string ContentTypeHeader() const;
    std::vector<std::uint8_t> Data() const;

private:
    // A boundary that occurs in no part, found the same way on every call.
    std::string Boundary() const;
    bool Contains(const std::string& text) const;
    std::vector<std::uint8_t> UrlEncodedData() const;
    std::vector<std::uint8_t> MultipartData() const;

    std::vector<Field> _fields;
    std::vector<BinaryField> _binaryFields;
};

} // namespace Zorvex::Tandrel::Net
