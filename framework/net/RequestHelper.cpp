/*
 * Turns named fields into JSON text or a web form. Both ways walk the fields in order, convert
 * each value by its type and stop at the first one that cannot be written, logging the reason and
 * returning none, so a half-built body never reaches the caller. The same value may differ between
 * them: 2.75 is "2.75" in JSON and "2" in a form, and true is "true" in JSON and "True" in a form.
 */
#include "framework/net/RequestHelper.h"

#include "engine/core/Log.h"
#include "framework/net/RequestImageData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <set>
#include <string_view>

namespace Zorvex::Tandrel::Net::Internal {

namespace {

// A JSON string literal; throws for text that is not UTF-8.
std::string JsonString(const std::string& text) { return nlohmann::json(text).dump(); }

void LogRefusal(std::string_view operation, std::string_view reason) {
    Engine::Log::Warning("[RequestHelper] " + std::string(operation) + " - " + std::string(reason) + ": nothing made");
}

} // namespace

std::optional<std::string> RequestHelper::CreateJSON(const RequestFields& fields) {
    std::string json = "{\n";
    // Holds views of the names in the caller's fields, which stay unchanged during the call.
    std::set<std::string_view> seen;
    bool first = true;
    for (const auto& [name, value] : fields) {
        if (name.empty()) continue;
        // Empty names were skipped above, so several of them are no repetition. CreateForm makes
        // no such check.
        if (!seen.insert(name).second) {
            LogRefusal("CreateJSON", "the field \"" + name + "\" is given twice");
            return std::nullopt;
        }
        const auto text = JsonValue(value);
        if (!text) {
            LogRefusal("CreateJSON", "the field \"" + name + "\" has no JSON value");
            return std::nullopt;
        }
        std::string key;
        try {
            key = JsonString(name);
        } catch (const std::exception&) {
            LogRefusal("CreateJSON", "a field name is not UTF-8");
            return std::nullopt;
        }
        if (!first) json += ",\n";
        json += key + ": " + *text;
        first = false;
    }
    // The brace follows the last value directly; without any field the text is "{", a line break,
    // "}" and a line break.
    json += "}\n";
    return json;
}

std::optional<std::string> RequestHelper::JsonValue(const RequestFieldValue& value) {
    switch (value.Type()) {
    case RequestFieldValueType::Number:
        // NumberText would write "NaN" or "Infinity", which JSON does not have as numbers.
        if (!std::isfinite(value.Number())) return std::nullopt;
        return RequestFieldValue::NumberText(value.Number());
    case RequestFieldValueType::Boolean: return value.Boolean() ? "true" : "false";
    case RequestFieldValueType::String:
        try {
            return JsonString(value.String());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<WebForm> RequestHelper::CreateForm(const RequestFields& fields, const RequestAttachments& attachments) {
    WebForm form;
    for (const auto& [name, value] : fields) {
        if (name.empty()) continue;
        auto text = FormValue(value);
        if (!text) {
            LogRefusal("CreateForm", "the field \"" + name + "\" has no form value");
            return std::nullopt;
        }
        form.AddField(name, std::move(*text));
    }
    // Attachments are added after all the fields, in their own order.
    for (const auto& [name, attachment] : attachments) {
        if (name.empty()) continue;
        if (!AddAttachment(form, name, attachment.get())) {
            LogRefusal("CreateForm", "the attachment \"" + name + "\" cannot be sent");
            return std::nullopt;
        }
    }
    return form;
}

std::optional<std::string> RequestHelper::FormValue(const RequestFieldValue& value) {
    switch (value.Type()) {
    case RequestFieldValueType::Number: {
        if (!std::isfinite(value.Number())) return std::nullopt;
        // Adding 0.0 turns -0 into 0.
        const double whole = std::trunc(value.Number()) + 0.0;
        // The largest double has 309 digits before the dot, so 400 characters hold any finite
        // number with its sign.
        std::array<char, 400> buffer{};
        const auto [end, error] =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
        if (error != std::errc()) return std::nullopt;
        return std::string(buffer.data(), end);
    }
    case RequestFieldValueType::Boolean: return value.Boolean() ? "True" : "False";
    case RequestFieldValueType::String: return value.String();
    }
    return std::nullopt;
}

bool RequestHelper::AddAttachment(WebForm& form, const std::string& name, const IRequestBinaryData& attachment) {
    // Pictures are tested first because only they bring a file name. Empty bytes are refused for
    // them alone; other attachments may be empty.
    if (const auto* image = dynamic_cast<const RequestImageData*>(&attachment)) {
        auto bytes = image->ToByteArray();
        if (bytes.empty()) return false;
        return form.AddBinaryData(name, std::move(bytes), image->GetFileName(), image->ContentType());
    }
    const std::string contentType = attachment.ContentType();
    // Without a type the shorter call leaves file name and type to the form. With one, the form's
    // own answer decides whether the attachment is accepted.
    if (contentType.empty()) {
        form.AddBinaryData(name, attachment.ToByteArray());
        return true;
    }
    return form.AddBinaryData(name, attachment.ToByteArray(), "", contentType);
}

} // namespace Zorvex::Tandrel::Net::Internal
