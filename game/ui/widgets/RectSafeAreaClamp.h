#pragma once

#include "engine/core/Component.h"
#include "game/data/constants/SafeAreaBuffer.h"

// Pulls its rectangle in by the app's safe-area insets, each side by its share (1 = the whole inset),
// once, just before its first frame.
class RectSafeAreaClamp : public Engine::Component {
public:
    float leftRatio = 1.0f;
    float rightRatio = 1.0f;
    float bottomRatio = 1.0f;
    float topRatio = 1.0f;

    void UpdateRect();
    // The insets to apply; the running device's unless a test or the template sets them.
    void SetSafeArea(const Zorvex::Project::SafeAreaBuffer& buffer) {
        _buffer = buffer;
        _hasBuffer = true;
    }

    void OnStart() override { UpdateRect(); }

private:
    Zorvex::Project::SafeAreaBuffer _buffer;
    bool _hasBuffer = false;
};
