/*
 * Collects text fields and attachments and turns them into a request body with a matching
 * Content-Type value. The presence of an attachment picks the format: percent-encoded pairs
 * without one, multipart parts with one. ContentTypeHeader and Data each work out the boundary
 * from the stored fields, so the two agree only when nothing is added to the form between the
 * calls.
 */
#include "framework/net/WebForm.h"

#include "engine/core/Log.h"
#include "framework/net/MimeTypes.h"
#include "framework/net/PercentEncoding.h"

#include <algorithm>
#include <utility>

namespace Zorvex::Tandrel::Net {

namespace {

// The cast keeps UTF-8 text acceptable: where char is signed, bytes from 0x80 up are negative and
// would count as below 0x20.
bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Names inside a part header's quotes: quotes and line breaks would end the header early.
std::string QuotedHeaderValue(const std::string& text) {
    // The result includes the surrounding quotes: a"b becomes "a%22b".
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted += "%22";
        } else if (c == '\r') {
            quoted += "%0D";
        } else if (c == '\n') {
            quoted += "%0A";
        } else {
            quoted.push_back(c);
        }
    }
    return quoted + "\"";
}

void Append(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

bool BytesContain(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end(),
                       [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); }) != bytes.end();
}

} // namespace

void WebForm::AddField(std::string name, std::string value) { _fields.push_back({std::move(name), std::move(value)}); }

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> bytes) {
    _binaryFields.push_back({std::move(name), std::move(bytes), DEFAULT_FILE_NAME, DEFAULT_CONTENT_TYPE});
}

// Only the content type is checked, because MultipartData writes it as it stands, while the field
// and file names go through QuotedHeaderValue.
bool WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> bytes, std::string fileName, std::string contentType) {
    if (HasControlCharacters(contentType)) {
        Engine::Log::Warning("[WebForm] AddBinaryData - refused \"" + name + "\": its content type has control characters");
        return false;
    }
    if (contentType.empty()) contentType = DEFAULT_CONTENT_TYPE;
    _binaryFields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    return true;
}

std::string WebForm::ContentTypeHeader() const {
    if (!IsMultipart()) return MimeTypes::X_WWW_FORM_URLENCODED;
    return std::string(MimeTypes::MULTIPART_FORM_DATA) + "; boundary=\"" + Boundary() + "\"";
}

std::vector<std::uint8_t> WebForm::Data() const { return IsMultipart() ? MultipartData() : UrlEncodedData(); }

// The search ends because a form of finite size can hold only so many candidates. If some value
// contains "tandrel-form-boundary-0", the candidate ending in 1 is tried next. It must stay free
// of random or changing input, or the header would name another boundary than the body uses.
std::string WebForm::Boundary() const {
    for (unsigned counter = 0;; ++counter) {
        const std::string candidate = "tandrel-form-boundary-" + std::to_string(counter);
        if (!Contains(candidate)) return candidate;
    }
}

bool WebForm::Contains(const std::string& text) const {
    for (const auto& field : _fields)
        if (field.name.find(text) != std::string::npos || field.value.find(text) != std::string::npos) return true;
    for (const auto& field : _binaryFields) {
        if (field.name.find(text) != std::string::npos || field.fileName.find(text) != std::string::npos) return true;
        if (BytesContain(field.bytes, text)) return true;
    }
    return false;
}

std::vector<std::uint8_t> WebForm::UrlEncodedData() const {
    std::string body;
    for (const auto& field : _fields) {
        // Even an empty name and value add "=", so the body is empty only before the first field.
        // Fields a=1 and b=2 give a=1&b=2.
        if (!body.empty()) body.push_back('&');
        body += PercentEncoding::Encode(field.name) + "=" + PercentEncoding::Encode(field.value);
    }
    return {body.begin(), body.end()};
}

// Text fields come before attachments, whatever order they were added in.
std::vector<std::uint8_t> WebForm::MultipartData() const {
    const std::string boundary = Boundary();
    // The two leading dashes belong to the delimiter line and not to the boundary, so
    // ContentTypeHeader gives the boundary without them.
    const std::string delimiter = "--" + boundary + "\r\n";
    std::vector<std::uint8_t> out;
    for (const auto& field : _fields) {
        Append(out, delimiter);
        Append(out, "Content-Disposition: form-data; name=" + QuotedHeaderValue(field.name) + "\r\n");
        Append(out, std::string("Content-Type: ") + MimeTypes::UTF8_TEXT + "\r\n\r\n");
        Append(out, field.value);
        // This line break belongs to the delimiter that follows, so the receiver does not count it
        // as part of the value.
        Append(out, "\r\n");
    }
    for (const auto& field : _binaryFields) {
        Append(out, delimiter);
        Append(out, "Content-Disposition: form-data; name=" + QuotedHeaderValue(field.name) +
                        "; filename=" + QuotedHeaderValue(field.fileName) + "\r\n");
        Append(out, "Content-Type: " + field.contentType + "\r\n\r\n");
        out.insert(out.end(), field.bytes.begin(), field.bytes.end());
        Append(out, "\r\n");
    }
    // The two trailing dashes mark the end of the body; without them a receiver would expect
    // another part.
    Append(out, "--" + boundary + "--\r\n");
    return out;
}

} // namespace Zorvex::Tandrel::Net
