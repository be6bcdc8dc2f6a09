/*
 * Steps the registered animators in the animation phase and keeps the list steady while their
 * updates add or remove others. Outside a step, Add and Remove change the sorted list at once;
 * during one, a removal leaves a null and an addition waits in a second list until Compact applies
 * both. The pointers are not owned, so an animator must be removed before it is destroyed.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace Engine {

AnimatorSystem::AnimatorSystem(Scene& scene) : _scene(scene) { scene.SubscribePhase(FramePhase::Animation, *this); }

AnimatorSystem::~AnimatorSystem() = default;

void AnimatorSystem::Add(Animator& animator) {
    // Both lists are searched, so a repeated Add cannot make an animator update twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), &animator) != _animators.end()) return;
    if (std::find(_added.begin(), _added.end(), &animator) != _added.end()) return;
    if (_stepping) {
        _added.push_back(&animator);
    } else {
        Insert(animator);
    }
}

void AnimatorSystem::Insert(Animator& animator) {
    // With orders 1, 4 and 9 in the list, an animator of order 5 goes in front of 9.
    const auto at = std::upper_bound(_animators.begin(), _animators.end(), animator.Order(),
                                     [](uint64_t order, const Animator* a) { return order < a->Order(); });
    _animators.insert(at, &animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(_added, &animator);
    const auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    // Erasing here would shift the later pointers down and make OnPhase's index skip one.
    if (_stepping) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

int AnimatorSystem::Count() const {
    const auto live = std::count_if(_animators.begin(), _animators.end(), [](const Animator* a) { return a != nullptr; });
    return static_cast<int>(live + static_cast<std::ptrdiff_t>(_added.size()));
}

void AnimatorSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const Time& time = _scene.GetTime();
    const float scaled = time.deltaTime();
    const float unscaled = time.unscaledDeltaTime();
    _stepping = true;
    for (size_t i = 0; i < _animators.size(); ++i) {
        Animator* a = _animators[i];
        if (!a) continue;
        // Caught per animator, so one failure neither stops the rest nor leaves _stepping set.
        try {
            a->Update(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        } catch (const std::exception& e) {
            Log::Exception(e, "an animator step");
        } catch (...) {
            Log::UnknownException("an animator step");
        }
    }
    _stepping = false;
    Compact();
}

void AnimatorSystem::Compact() {
    // Nulls go first, because Insert's search calls Order() on the entries it compares.
    if (_holes) {
        std::erase(_animators, nullptr);
        _holes = false;
    }
    for (Animator* a : _added) Insert(*a);
    _added.clear();
}

} // namespace Engine
