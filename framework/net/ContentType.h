/*
 * Lists the forms request data can take; a value-initialised one is QueryString.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

enum class ContentType {
    QueryString = 0,
    FormUrlEncoded = 1,
    MultipartFormData = 2,
    ImagePng = 3,
    ImageJpg = 4,
    ApplicationJson = 5,
    ApplicationXml = 6
};

} // namespace Zorvex::Tandrel::Net
