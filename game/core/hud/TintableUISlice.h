#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

// A two-layer UI shape tinted as one: the slice is the image of the first child, the filler the
// image of the second (the callout's side chevrons).
class TintableUISlice final : public Engine::Component {
public:
    void TintSlice(const Engine::Color& newColor);

    Engine::Image* Slice() const { return _slice.Get(); }
    Engine::Image* Filler() const { return _filler.Get(); }

    void OnCreate() override;

private:
    Engine::Ref<Engine::Image> _slice;
    Engine::Ref<Engine::Image> _filler;
};

} // namespace Zorvex::Project
