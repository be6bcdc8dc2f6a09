#pragma once

#include "engine/core/Component.h"

#include <concepts>

namespace Engine {

// Something with an opacity a tween can drive (images, text, canvas groups...).
class IAlphaTarget {
public:
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~IAlphaTarget() = default;
};

// A component that is also an alpha target: the tween watches the component's lifetime.
template <class T>
concept AlphaComponent = std::derived_from<T, Component> && std::derived_from<T, IAlphaTarget>;

} // namespace Engine
