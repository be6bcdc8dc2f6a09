#pragma once

#include <string>

namespace Engine {

// Settings a build is made with, as a scene service: the store page to rate the game on and the
// survey form's address. Both empty unless the build (or a test) sets them; an empty link is one
// the game does not offer.
class BuildSettings {
public:
    std::string storeLink;
    std::string surveyLink;
};

} // namespace Engine
