/*
 * Lists the response formats a request can accept; a value-initialised one is DontCare.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

enum class AcceptType { DontCare = 0, ApplicationJson = 1, ApplicationXml = 2, ImagePng = 3, ImageJpg = 4 };

} // namespace Zorvex::Tandrel::Net
