#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zorvex::Project {

// One stat box of the HUD: a title, a value and an optional icon beside the value.
class UIStatTracker final : public Engine::Component {
public:
    static constexpr float CentredValueWidth = 50.0f;

    struct Elements {
        Engine::Text* title = nullptr;
        Engine::Text* value = nullptr;
        Engine::Image* icon = nullptr;
    };
    void SetElements(const Elements& elements);

    void SetTitle(const std::string& title, bool useIcon);
    // With the icon the value spans the box; without it the value is centred, 50 units wide.
    void SetIconEnabled(bool on);
    void UpdateStat(const std::string& value);

    Engine::Text* Title() const { return _title.Get(); }
    Engine::Text* Value() const { return _value.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Engine::Image> _icon;
};

} // namespace Zorvex::Project
