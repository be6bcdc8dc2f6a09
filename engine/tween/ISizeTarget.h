#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <concepts>

namespace Engine {

// Something with a 2D size a tween can drive (rect transforms, sprites...).
class ISizeTarget {
public:
    virtual glm::vec2 GetSize() const = 0;
    virtual void SetSize(const glm::vec2& size) = 0;

protected:
    ~ISizeTarget() = default;
};

// A component that is also a size target: the tween watches the component's lifetime.
template <class T>
concept SizeComponent = std::derived_from<T, Component> && std::derived_from<T, ISizeTarget>;

} // namespace Engine
