/*
 * Builds the headers and body of a request and keeps the two in step. Each header goes through
 * SetHeader with a name and a value, which refuses control characters and drops earlier entries of
 * that name, so a name is listed once whatever its case. SetForm and SetJson replace the body
 * together with its Content-Type, so the later call wins.
 */
#include "framework/net/WebRequest.h"

#include "engine/core/Log.h"
#include "framework/net/Headers.h"
#include "framework/net/MimeTypes.h"

#include <algorithm>

namespace Zorvex::Tandrel::Net {

namespace {

// A tab is let through because header values may contain it.
bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

// Names of different length are unequal. Only ASCII letters are folded, so the result does not
// depend on the locale.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

std::optional<std::string> WebRequest::FindHeader(std::string_view name) const {
    for (const auto& [key, value] : _headers)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

bool WebRequest::SetHeader(std::string name, std::string value) {
    if (name.empty() || HasControlCharacters(name) || HasControlCharacters(value)) {
        // The value may be a credential: only the name is told.
        Engine::Log::Warning("[WebRequest] SetHeader - refused the header \"" +
                             (HasControlCharacters(name) ? std::string("(unprintable)") : name) + "\"");
        return false;
    }
    // The new header goes to the end of the list with its own spelling: setting "Accept" removes
    // an earlier "accept".
    std::erase_if(_headers, [&](const auto& header) { return SameName(header.first, name); });
    _headers.emplace_back(std::move(name), std::move(value));
    return true;
}

bool WebRequest::SetHeader(const OAuthHeaderData& header) {
    if (header.IsEmpty()) {
        Engine::Log::Warning("[WebRequest] SetHeader - the signing failed: no header to set");
        return false;
    }
    return SetHeader(*header.Header(), *header.Contents());
}

void WebRequest::SetAccept(AcceptType accept) {
    switch (accept) {
    // An Accept header set earlier stays in place.
    case AcceptType::DontCare: return;
    case AcceptType::ApplicationJson: SetHeader(Headers::ACCEPT_TYPE, MimeTypes::APPLICATION_JSON); return;
    case AcceptType::ApplicationXml: SetHeader(Headers::ACCEPT_TYPE, MimeTypes::APPLICATION_XML); return;
    case AcceptType::ImagePng: SetHeader(Headers::ACCEPT_TYPE, MimeTypes::IMAGE_PNG); return;
    case AcceptType::ImageJpg: SetHeader(Headers::ACCEPT_TYPE, MimeTypes::IMAGE_JPEG); return;
    }
}

void WebRequest::SetForm(const WebForm& form) {
    // The body and the header come from the same unchanged form, so a multipart boundary is the
    // same in both.
    _body = form.Data();
    SetHeader(Headers::CONTENT_TYPE, form.ContentTypeHeader());
}

void WebRequest::SetJson(std::string_view json) {
    _body.assign(json.begin(), json.end());
    SetHeader(Headers::CONTENT_TYPE, MimeTypes::APPLICATION_JSON);
}

} // namespace Zorvex::Tandrel::Net
