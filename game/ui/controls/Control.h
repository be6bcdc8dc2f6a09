#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Zorvex::Project::UI::Controls {

// Base of the game's own UI components: caches the UI rectangle and turns the engine's lifecycle
// calls into five hooks (create, enabled, start, disabled, destroy, in that order), so every
// control sets up and cleans up in the same places.
class Control : public Engine::Component {
public:
    const std::string& Data() const { return _data; }
    void SetData(std::string data) { _data = std::move(data); }
    Engine::RectTransform* UIRect() const { return _rectTransform; }

    void OnCreate() final;
    void OnStart() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    virtual void OnControlCreate() {}
    virtual void OnControlStart() {}
    virtual void OnControlDestroy() {}
    virtual void OnControlEnabled() {}
    virtual void OnControlDisabled() {}

private:
    std::string _data;
    Engine::RectTransform* _rectTransform = nullptr;
};

} // namespace Zorvex::Project::UI::Controls
