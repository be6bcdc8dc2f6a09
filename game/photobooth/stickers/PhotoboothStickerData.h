#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

// One sticker of the menu: its picture and the picture's name. Shared by the menu button and
// every sticker placed from it.
struct PhotoboothStickerData {
    std::shared_ptr<Engine::Sprite> Icon;
    std::string Name;
};

} // namespace Zorvex::Project
