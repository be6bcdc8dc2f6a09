#pragma once

namespace Zorvex::Project {

// Which panel of the stadium screen is up.
enum class JumbotronContentType { Static = 0, Image = 1, Avatar = 2, Video = 3 };

} // namespace Zorvex::Project
