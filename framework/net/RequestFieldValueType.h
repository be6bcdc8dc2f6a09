/*
 * Tells which of a field value's stored members counts.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

enum class RequestFieldValueType { Number = 0, Boolean = 1, String = 2 };

} // namespace Zorvex::Tandrel::Net
