#pragma once

#include "framework/net/IRequestBinaryData.h"
#include "framework/net/RequestFieldValue.h"
#include "framework/net/WebForm.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel::Net::Internal {

// Fields in the order they are written.
using RequestFields = std::vector<std::pair<std::string, RequestFieldValue>>;
using RequestAttachments = std::vector<std::pair<std::string, std::reference_wrapper<const IRequestBinaryData>>>;

// Turns request fields into a JSON body or a form. Fields with an empty name are left out.
class RequestHelper {
public:
    // "{", a line break, then each field as "\"name\": value" with a comma and a line break
    // between them, then "}" and a line break. Names and texts are escaped as JSON strings;
    // numbers are written with a dot. None (logged) for a non-finite number, a repeated name or
    // a text that is not UTF-8: those have no faithful JSON.
    static std::optional<std::string> CreateJSON(const RequestFields& fields);
    // Numbers as whole numbers (the fraction dropped toward zero), truth values as "True" or
    // "False", texts as they are; then the attachments: a picture under its file name and type, other
    // bytes without a content type under the form's defaults, the rest under an empty file name
    // and their own type. None (logged) for a non-finite number, a picture that gives no bytes or
    // a content type the form refuses.
    static std::optional<WebForm> CreateForm(const RequestFields& fields, const RequestAttachments& attachments = {});

private:
    static std::optional<std::string> JsonValue(const RequestFieldValue& value);
    static std::optional<std::string> FormValue(const RequestFieldValue& value);
    static bool AddAttachment(WebForm& form, const std::string& name, const IRequestBinaryData& attachment);
};

} // namespace Zorvex::Tandrel::Net::Internal
