#pragma once

namespace Zorvex::Tandrel {

class AppController;

// Base of every manager: a plain object owned by the app root, stepped by it each frame until
// disposed. The step length arrives by reference to the root's value, shared by the whole pass.
class BaseManager {
public:
    BaseManager() = default;
    virtual ~BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;

    // Runs OnDispose once; later calls do nothing.
    virtual void Dispose();
    virtual void OnUpdate(float& /*deltaTime*/) {}
    virtual void OnFixedUpdate(float& /*fixedDeltaTime*/) {}
    virtual void OnLateUpdate(float& /*deltaTime*/) {}

    bool IsDisposed() const { return _disposed; }
    // The root that registered this manager; none until registration.
    AppController* Controller() const { return _controller; }

    // Step only while not disposed (the root makes that test itself).
    void Update(float& deltaTime);
    void FixedUpdate(float& fixedDeltaTime);
    void LateUpdate(float& deltaTime);

protected:
    virtual void OnDispose() = 0;

private:
    friend class AppController;

    bool _disposed = false;
    AppController* _controller = nullptr;  // the owning root, borrowed
};

} // namespace Zorvex::Tandrel
