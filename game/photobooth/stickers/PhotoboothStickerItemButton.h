#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class Button;
class Image;
class Sprite;
}

namespace Zorvex::Project {

struct PhotoboothStickerData;

// A sticker in the editor's menu: tapping it raises OnSelected with its record.
class PhotoboothStickerItemButton final : public Engine::Component {
public:
    using DataPtr = std::shared_ptr<PhotoboothStickerData>;

    Engine::Event<void(const DataPtr&)> OnSelected;

    struct Parts {
        Engine::Button* button = nullptr;
        Engine::Image* icon = nullptr;
    };
    void SetParts(const Parts& parts);

    // With a sprite: the icon shows it, the object is named after it and a new record holds both.
    // The icon keeps its aspect in any case.
    void Init(std::shared_ptr<Engine::Sprite> sprite);

    // None until Init was given a sprite.
    const DataPtr& ButtonData() const { return _data; }
    Engine::Button* GetButton() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClicked();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _icon;
    DataPtr _data;
};

} // namespace Zorvex::Project
