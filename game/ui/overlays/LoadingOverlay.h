#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project::UI {

// A plain loading panel with an optional label, hidden until one is set.
class LoadingOverlay final : public Tandrel::View {
public:
    void SetLabelText(Engine::Text* label) { _label = label; }

    // An empty text changes nothing.
    void SetLabel(std::string_view text);

    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Ref<Engine::Text> _label;
};

} // namespace Zorvex::Project::UI
