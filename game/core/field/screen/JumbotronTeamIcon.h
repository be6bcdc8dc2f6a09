#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Image;
class Sprite;
}

namespace Zorvex::Project {

// One picture of the team logo on the stadium screen.
class JumbotronTeamIcon final : public Engine::Component {
public:
    void SetImage(Engine::Image* image);
    Engine::Image* IconImage() const;
    // An empty picture changes nothing.
    void UpdateIcon(std::shared_ptr<Engine::Sprite> picture);

private:
    Engine::Ref<Engine::Image> _image;
};

} // namespace Zorvex::Project
