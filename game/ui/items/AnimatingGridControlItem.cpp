/*
 * Runs a tile's entrance: it gathers the texts and buttons below the tile, sorts each group from
 * top to bottom, and pops them in from zero scale. Collecting has to come first, because the
 * animation methods walk the stored lists and do nothing visible while these are empty. The time
 * returned for the texts sets the start of the buttons, so the two groups follow each other.
 */
#include "game/ui/items/AnimatingGridControlItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Zorvex::Project::UI::Controls {

namespace {

template <class TElement>
void Collect(const Engine::SceneObject& root, std::vector<Engine::Ref<TElement>>& into,
             bool (*higher)(const TElement*, const TElement*)) {
    std::vector<TElement*> found;
    root.GetComponentsInChildren(found);
    // Stable: elements at one height keep their order in the item.
    std::stable_sort(found.begin(), found.end(), higher);
    // Replaces the earlier contents, so collecting again does not list an element twice.
    into.assign(found.begin(), found.end());
}

// Starts one delayed scale tween per element and returns at once; the tweens do the rest. An empty
// list gives startDelay + seconds, so what follows is still held back by one pop.
template <class TElement>
float PopIn(const std::vector<Engine::Ref<TElement>>& elements, float startDelay, float seconds, float stagger) {
    float delay = startDelay;
    for (const Engine::Ref<TElement>& ref : elements) {
        if (TElement* element = ref.Get()) {
            Engine::SceneObject& object = element->GetSceneObject();
            // The current scale is the tween's target, so it must be read before it is zeroed. For
            // the same reason elements should be at their resting scale when this runs.
            const glm::vec3 scale = object.GetTransform().LocalScale();
            object.GetTransform().SetLocalScale(glm::vec3(0.0f));
            Engine::Tween::Scale(object, scale, seconds).SetDelay(delay).SetEase(Engine::Ease::OutBack);
        }
        // Advances for a vanished element too, which keeps the later ones on the schedule that the
        // returned time is based on.
        delay += stagger;
    }
    // Counts one stagger per element, so four texts from 0.5 give 0.5 + 4 * 0.015 + 0.15 = 0.71,
    // and the buttons start at 0.71 + 0.5 = 1.21.
    return startDelay + static_cast<float>(elements.size()) * stagger + seconds;
}

float Height(const Engine::Component* element) { return element->GetTransform().Position().y; }

} // namespace

void AnimatingGridControlItem::OnControlStart() {
    Collect<Engine::Text>(GetSceneObject(), _textObjects, &SortTextByPosition);
    Collect<Engine::Button>(GetSceneObject(), _buttonObjects, &SortButtonByPosition);
    const float textsEnd = AnimateText(TextStartDelay);
    AnimateButtons(textsEnd + ButtonGap);
}

float AnimatingGridControlItem::AnimateText(float startDelay) {
    return PopIn(_textObjects, startDelay, TextSeconds, TextStagger);
}

float AnimatingGridControlItem::AnimateButtons(float startDelay) {
    return PopIn(_buttonObjects, startDelay, ButtonSeconds, ButtonStagger);
}

bool AnimatingGridControlItem::SortTextByPosition(const Engine::Text* a, const Engine::Text* b) {
    return Height(a) > Height(b);
}

bool AnimatingGridControlItem::SortButtonByPosition(const Engine::Button* a, const Engine::Button* b) {
    return Height(a) > Height(b);
}

// The two tabs are opposites, and a tile may have just one of them or neither.
void AnimatingGridControlItem::MarkCompleted(bool completed) {
    if (Engine::SceneObject* tab = _completeTab.Get()) tab->SetActive(completed);
    if (Engine::SceneObject* tab = _activeTab.Get()) tab->SetActive(!completed);
}

} // namespace Zorvex::Project::UI::Controls
