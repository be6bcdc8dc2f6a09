#pragma once

namespace Engine {

class EventSystem;

// What every UI event carries: the event system that sent it and whether a handler has used it.
// A handler that uses the event keeps the remaining handlers on the same object from seeing it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : _system(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* GetEventSystem() const { return _system; }
    void Use() { _used = true; }
    bool IsUsed() const { return _used; }
    // Clears the used flag before the next event is sent.
    void Reset() { _used = false; }

private:
    EventSystem* _system;
    bool _used = false;
};

} // namespace Engine
