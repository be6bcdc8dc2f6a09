/*
 * Owns a scene's gesture recognisers and steps each with the current touches once per Input phase.
 * Stepping may call back into Register or RemoveAll, so changes made meanwhile are parked in
 * _added and _removeAll and settled after the loop, which keeps the list being walked intact.
 */
#include "engine/input/GestureRecognizers.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/RotationGestureRecognizer.h"

namespace Engine {

// Input (and its frame feed) first, so this phase subscriber runs after it.
GestureRecognizers::GestureRecognizers(Scene& scene) : _input(Input::Of(scene)) {
    scene.SubscribePhase(FramePhase::Input, *this);
}

GestureRecognizers::~GestureRecognizers() = default;

GestureRecognizers& GestureRecognizers::Of(Scene& scene) { return scene.Service<GestureRecognizers>(); }

RotationGestureRecognizer& GestureRecognizers::Register(std::unique_ptr<RotationGestureRecognizer> recognizer) {
    RotationGestureRecognizer& added = *recognizer;
    (_stepping ? _added : _recognizers).push_back(std::move(recognizer));
    return added;
}

void GestureRecognizers::RemoveAll() {
    _added.clear();
    if (_stepping) {
        _removeAll = true;  // the one raising its event stays alive until the step ends
    } else {
        _recognizers.clear();
    }
}

int GestureRecognizers::Count() const {
    // Counts as if parked changes were already made: after RemoveAll and one Register inside a
    // step, the answer is 1.
    return _removeAll ? static_cast<int>(_added.size()) : static_cast<int>(_recognizers.size() + _added.size());
}

void GestureRecognizers::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || _recognizers.empty()) return;
    _stepping = true;
    for (const auto& recognizer : _recognizers) {
        if (_removeAll) break;
        recognizer->Step(_input.Touches());
    }
    _stepping = false;
    if (_removeAll) {
        _recognizers.clear();
        _removeAll = false;
    }
    // Merged after the removal, so recognisers registered after RemoveAll in the same step survive
    // it.
    for (auto& added : _added) _recognizers.push_back(std::move(added));
    _added.clear();
}

} // namespace Engine
