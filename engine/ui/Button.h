#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A control that raises its click event when tapped: pressed and released over it while it is
// active and interactable (or submitted while selected).
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;

    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // Raises the click event as a tap would (nothing while inactive or not interactable).
    void Press();

    // Named input buttons ("Cancel", "Pause") that press this button as a tap would, when it is
    // the top-most such button a tap could reach (see StandaloneInputModule).
    void AddShortcut(std::string_view inputButton);
    bool HasShortcut(std::string_view inputButton) const;

private:
    UIEvent<> _onClick;
    std::vector<std::string> _shortcuts;
};

} // namespace Engine
