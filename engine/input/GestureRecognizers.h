#pragma once

#include "engine/core/SceneService.h"

#include <memory>
#include <vector>

namespace Engine {

class Input;
class RotationGestureRecognizer;
class Scene;

// The scene's registered touch gesture recognisers, stepped with the frame's touches in the Input
// phase, after Input has taken the frame's events. Recognisers may be registered or all removed
// from inside a recogniser's event; the change takes effect from the next frame.
class GestureRecognizers final : public SceneService {
public:
    explicit GestureRecognizers(Scene& scene);
    ~GestureRecognizers() override;
    GestureRecognizers(const GestureRecognizers&) = delete;
    GestureRecognizers& operator=(const GestureRecognizers&) = delete;

    static GestureRecognizers& Of(Scene& scene);

    // Takes the recogniser and answers it, to subscribe to.
    RotationGestureRecognizer& Register(std::unique_ptr<RotationGestureRecognizer> recognizer);
    void RemoveAll();
    int Count() const;

    void OnPhase(FramePhase phase) override;

private:
    Input& _input;
    std::vector<std::unique_ptr<RotationGestureRecognizer>> _recognizers;
    std::vector<std::unique_ptr<RotationGestureRecognizer>> _added;  // during a step
    bool _stepping = false;
    bool _removeAll = false;
};

} // namespace Engine
