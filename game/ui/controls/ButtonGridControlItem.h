/*
 * Declares a grid item with a button, a label and a background image. The template sets the
 * elements, and the button is taken from the selectable element when the control is created, so
 * that element has to be set before then.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/controls/GridControlItem.h"

#include <memory>
#include <optional>
#include <string>

namespace Zorvex::Project::UI::Controls {

// A grid item whose button tap is its click.
class ButtonGridControlItem : public GridControlItem {
public:
    // Template settings.
    void SetDescriptionText(Engine::Text* text) { _description = text; }
    void SetBackgroundImageElement(Engine::Image* image) { _backgroundImage = image; }

    // None without a label.
    std::optional<std::string> Description() const;
    void SetDescription(const std::string& description);
    void SetBackgroundImage(std::shared_ptr<Engine::Sprite> sprite);
    Engine::Button* GetButton() const { return _button.Get(); }

protected:
    void OnControlCreate() override;
    void OnControlDestroy() override;
    // Passes the item itself, which is how the owning grid tells which of its items was tapped.
    void OnInteractiveButtonClicked() { OnClicked().Invoke(this); }

private:
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Image> _backgroundImage;
    // Null until OnControlCreate has run, and afterwards too when the selectable element is not a
    // button.
    Engine::Ref<Engine::Button> _button;
};

} // namespace Zorvex::Project::UI::Controls
