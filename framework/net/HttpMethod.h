/*
 * Lists request methods; Create and Inferred are not standard HTTP methods.
 */
#pragma once

namespace Zorvex::Tandrel::Net {

enum class HttpMethod { Get = 0, Post = 1, Put = 2, Create = 3, Delete = 4, Head = 5, Inferred = 6 };

} // namespace Zorvex::Tandrel::Net
