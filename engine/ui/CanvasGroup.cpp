/*
 * Works out what the groups on and above an object add up to, and tells the controls below a group
 * when their interactability may have changed. The static queries walk upwards through
 * ForEachGroup on each call and cache nothing, while NotifySubtree walks downwards from the
 * group's own object. Changes of alpha or raycast blocking send no notice, so their effect shows
 * at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace Engine {

namespace {

// Collects ids first and looks each one up again before use, so a callback that adds or destroys
// components or children cannot upset the loop. The parent check skips a child that was moved
// elsewhere meanwhile.
void NotifySubtree(Transform& t) {
    Scene::WalkSnapshot selectables(t.GetScene());
    for (const auto& c : t.GetSceneObject().Components())
        if (dynamic_cast<Selectable*>(c.get())) selectables.Add(c->Id());
    for (size_t i = 0; i < selectables.Size(); ++i)
        if (auto* s = selectables.At<Selectable>(i)) s->OnCanvasGroupChanged();
    Scene::WalkSnapshot children(t.GetScene());
    for (const Transform* child : t.Children()) children.Add(child->Id());
    for (size_t i = 0; i < children.Size(); ++i)
        if (auto* child = children.At<Transform>(i); child && child->Parent() == &t) NotifySubtree(*child);
}

// Calls `visit(group)` for every enabled group from `object` upwards, stopping after a group that
// ignores its parents or when `visit` answers false.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->GetSceneObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->IsEnabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so that other groups on the same object still count before the walk
            // ends.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    NotifyControls();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    NotifyControls();
}

void CanvasGroup::OnEnable() { NotifyControls(); }
void CanvasGroup::OnDisable() { NotifyControls(); }

void CanvasGroup::NotifyControls() { NotifySubtree(GetTransform()); }

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // Groups of alpha 0.5 and 0.8 give 0.4; with no group the result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // Ends at the first group that refuses, so a permissive group higher up cannot overwrite the
    // refusal.
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace Engine
