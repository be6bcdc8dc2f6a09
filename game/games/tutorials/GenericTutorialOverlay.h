#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/View.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Zorvex::Project {

// The full-screen title card between the stages of the skill tutorials ("LEARN TO RUN" over
// "WATCH AND LEARN"), from "UI/Overlays/GenericTutorialOverlay", pushed on "Modals": the watching
// background behind a subtitle that says to watch, the trying one otherwise.
class GenericTutorialOverlay : public Tandrel::View {
public:
    static constexpr std::string_view TemplatePath = "UI/Overlays/GenericTutorialOverlay";
    static constexpr std::string_view WatchWord = "WATCH";

    struct Elements {
        Engine::Text* titleText = nullptr;
        Engine::Text* subText = nullptr;
        Engine::SceneObject* watchBG = nullptr;
        Engine::SceneObject* tryBG = nullptr;
    };
    void SetElements(const Elements& elements);

    void Init(const std::string& title, const std::string& sub);

    Engine::Text* TitleText() const;
    Engine::Text* SubText() const;
    Engine::SceneObject* WatchBackground() const { return _watchBG.Get(); }
    Engine::SceneObject* TryBackground() const { return _tryBG.Get(); }

    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}

private:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _subText;
    Engine::Ref<Engine::SceneObject> _watchBG;
    Engine::Ref<Engine::SceneObject> _tryBG;
};

} // namespace Zorvex::Project
