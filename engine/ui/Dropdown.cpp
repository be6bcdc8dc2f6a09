/*
 * Keeps a chosen index within a list of options, mirrors it in the caption, and builds the open
 * list anew on each Show. Show creates a blocker under the root canvas and a list under the
 * dropdown, and Hide destroys both; the reference to the list doubles as the expanded state. An
 * item's toggle turning on leads through OnItemChosen to the new value, the closing of the list
 * and the selection of the dropdown. The open list is a copy of the options taken when it was
 * built.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {

// The cast is unchecked, so pass only objects created with a RectTransform, as the callers here
// do.
RectTransform& RectOf(SceneObject& o) { return static_cast<RectTransform&>(o.GetTransform()); }

// An overriding canvas that takes taps, `order` on the given sorting canvas's layer.
void LiftAbove(SceneObject& o, const Canvas& sorting, int order) {
    auto* canvas = o.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(sorting.SortingLayerName());
    canvas->SetSortingOrder(order);
    // The new canvas takes no taps without a raycaster of its own, which would leave the blocker
    // and the items dead.
    o.AddComponent<GraphicRaycaster>();
}

} // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // Pulls the old index into the new range: with index 4 and three new options it becomes 2 and
    // value-changed is raised. The refresh after it is still needed, because Set returns early
    // when the index stays the same though the option behind it may differ.
    Set(_value, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Written directly, so clearing raises no value-changed.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With no options this is 0, so the clamp range is never inverted and the index becomes 0.
    const int last = std::max(0, static_cast<int>(_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == _value) return;
    _value = value;
    // Comes before the event so that listeners find the caption already showing the new option.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = Ref<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = Ref<Image>(image);
    RefreshShownValue();
}

void Dropdown::SetItemHeight(float height) {
    if (!(height > 0.0f)) {
        Log::Error("Dropdown " + Name() + ": item height must be positive");
        return;
    }
    _itemHeight = height;
}

void Dropdown::RefreshShownValue() {
    // The index needs no check here, since Set and ClearOptions keep it within the options and
    // adding options only extends the range.
    const OptionData* shown = _options.empty() ? nullptr : &_options[static_cast<size_t>(_value)];
    if (Text* caption = _captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

// ---- the list ----

SceneObject& Dropdown::MakeBlocker(Canvas& root, const Canvas& sorting) {
    SceneObject& blocker = GetScene().CreateObject<RectTransform>("Blocker", &root.GetTransform());
    RectOf(blocker).StretchToParent();
    // One below the list, 29999 against 30000: the blocker covers what sorts lower on that layer
    // but leaves the list itself tappable.
    LiftAbove(blocker, sorting, ListSortingOrder - 1);
    auto* shade = blocker.AddComponent<Image>();
    shade->SetColor(Color::Clear());
    auto* button = blocker.AddComponent<Button>();
    button->OnClick().AddListener(Delegate<void()>(this, &Dropdown::Hide));
    return blocker;
}

SceneObject& Dropdown::MakeList(const Canvas& sorting) {
    SceneObject& list = GetScene().CreateObject<RectTransform>("Dropdown List", &GetTransform());
    RectTransform& rect = RectOf(list);
    // Anchored along the dropdown's bottom edge with the pivot at its own top, the list hangs
    // below and takes the dropdown's width. Five options of height 40 make it 200 high.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, _itemHeight * static_cast<float>(_options.size())});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    LiftAbove(list, sorting, ListSortingOrder);
    list.AddComponent<Image>();
    auto* column = list.AddComponent<VerticalLayoutGroup>();
    // Row heights come from the items' own size deltas, so the column must neither stretch nor set
    // them.
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);

    for (size_t i = 0; i < _options.size(); ++i) {
        SceneObject& item = GetScene().CreateObject<RectTransform>("Item " + std::to_string(i) + ": " + _options[i].text,
                                                                   &rect);
        RectOf(item).SetSizeDelta({0.0f, _itemHeight});
        item.AddComponent<Image>();
        auto* toggle = item.AddComponent<Toggle>();
        // Set silently and before the listener is added, so marking the current option does not
        // count as a choice and close the list.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
        const int index = static_cast<int>(i);
        toggle->OnValueChanged().AddListener(
            Delegate<void(bool)>::Owned(this, [this, index](bool on) { OnItemChosen(index, on); }));
        SceneObject& label = GetScene().CreateObject<RectTransform>("Item Label", &RectOf(item));
        RectOf(label).StretchToParent();
        auto* text = label.AddComponent<Text>();
        text->SetText(_options[i].text);
        // The label covers its whole item, so it steps aside to let taps land on the item's own
        // image.
        text->SetRaycastTarget(false);
    }
    return list;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || _options.empty()) return;
    // The nearest canvas supplies the sorting layer through its sorting canvas, while the blocker
    // goes under the root so that it spans the whole canvas area.
    Canvas* nearest = GetSceneObject().GetComponentInParent<Canvas>();
    if (!nearest) {
        Log::Error("Dropdown " + Name() + " is not under a canvas; it cannot show its list");
        return;
    }
    Scene::ImmediateScope immediate(GetScene());
    const Canvas& sorting = nearest->SortingCanvas();
    _blocker = Ref<SceneObject>(MakeBlocker(*nearest->RootCanvas(), sorting));
    _list = Ref<SceneObject>(MakeList(sorting));
}

// May be called with nothing open, as cancelling, disabling and destroying do. Resetting the
// references makes IsExpanded false at once, so a later Show builds a new list.
void Dropdown::Hide() {
    if (SceneObject* list = _list.Get()) GetScene().Destroy(list);
    if (SceneObject* blocker = _blocker.Get()) GetScene().Destroy(blocker);
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::ListToggles(std::vector<Toggle*>& out) const {
    SceneObject* list = _list.Get();
    if (!list) return;
    for (Transform* child : list->GetTransform().Children())
        if (auto* toggle = child->GetSceneObject().GetComponent<Toggle>()) out.push_back(toggle);
}

void Dropdown::OnItemChosen(int index, bool on) {
    if (!on) return;
    // Listeners of value-changed run while the list is still open; it closes afterwards.
    SetValue(index);
    Hide();
    Select();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    // The blocker lives under the root canvas, not under this object, so it would stay behind and
    // keep catching taps if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

} // namespace Engine
