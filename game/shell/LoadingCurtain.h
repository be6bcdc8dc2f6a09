#pragma once

#include "engine/core/Event.h"
#include "framework/ui/View.h"

#include <string_view>

namespace Zorvex::Project {

// What the menu and game modes need of the loading curtain on "LoadingOverlay": they subscribe to
// ScreenCovered, call BeginTransitionIn, build their content once the screen is covered and then
// call BeginTransitionOut. Concrete curtains report the moment the screen is hidden through
// NotifyScreenCovered, so that a load handed a curtain that already covers the screen can go on at
// once instead of waiting for an event that has been raised already.
class LoadingCurtain : public Tandrel::View {
public:
    static constexpr std::string_view LOADING_TEXT = "LOADING...";
    static constexpr std::string_view TUTORIAL_TEXT = "HOW TO PLAY";

    static std::string_view CaptionFor(bool tutorial) { return tutorial ? TUTORIAL_TEXT : LOADING_TEXT; }

    // Sets the caption and shows the curtain's object; the stack opens it a frame after the push.
    virtual void BeginTransitionIn(bool tutorial) = 0;
    // Frees what nothing uses any more and opens the curtain again.
    virtual void BeginTransitionOut() = 0;

    // True from ScreenCovered until the curtain starts uncovering.
    bool IsScreenCovered() const { return _screenCovered && !IsClosing(); }

    // The screen is fully hidden.
    Engine::Event<void()> ScreenCovered;
    // The curtain has finished opening / closing.
    Engine::Event<void()> TransitionIn;
    Engine::Event<void()> TransitionOut;

    void OnEnableInput(bool /*enabled*/) override {}
    void OnFocusChanged(bool /*hasFocus*/) override {}

protected:
    void NotifyScreenCovered();

private:
    bool _screenCovered = false;
};

} // namespace Zorvex::Project
