#pragma once

#include "engine/core/Component.h"

#include <string>

// Turns every "<br>" in its object's text into a line break, just before the first frame.
class RichTextLineBreak : public Engine::Component {
public:
    static std::string WithLineBreaks(std::string text);

    void OnStart() override;
};
