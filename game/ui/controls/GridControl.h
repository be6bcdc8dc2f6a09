#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/GridControlItem.h"
#include "game/ui/controls/GridControlItemEvent.h"

#include <list>
#include <string>

namespace Zorvex::Project::UI::Controls {

// A list of tappable items under one content area with one item-clicked event. Items in the
// template's content area are adopted when the grid is created (and wired to the click event at
// its first frame); AddLast / AddFirst make more from an item template.
class GridControl : public InteractableControl {
public:
    using ItemList = std::list<Engine::Ref<GridControlItem>>;

    // Set by the template; the grid's own rectangle when not.
    void SetContentArea(Engine::RectTransform* area) { _contentArea = area; }
    Engine::RectTransform* ContentArea() const { return _contentArea.Get(); }

    int ItemCount() const { return static_cast<int>(_gridItems.size()); }
    // The item at a list position; none out of range.
    GridControlItem* Item(int index) const;
    Events::GridControlItemEvent& GridItemClicked() { return _gridItemClickedEvent; }

    // Makes an item from `sourceItem` (a template, or a live item copied from its template), gives
    // it `data`, parents it last under the content area, wires its click and appends it.
    template <class TGridItem>
    TGridItem* AddLast(const Engine::TemplatePtr& sourceItem, const std::string& data) {
        return Add<TGridItem>(GetScene().Instantiate(sourceItem), data, false);
    }
    template <class TGridItem>
    TGridItem* AddLast(const TGridItem& sourceItem, const std::string& data) {
        return Add<TGridItem>(GetScene().Instantiate(sourceItem.GetSceneObject()), data, false);
    }
    // As AddLast, but the item goes first in the list (its place among the content's children
    // stays last, as the layout shows it).
    template <class TGridItem>
    TGridItem* AddFirst(const Engine::TemplatePtr& sourceItem, const std::string& data) {
        return Add<TGridItem>(GetScene().Instantiate(sourceItem), data, true);
    }
    template <class TGridItem>
    TGridItem* AddFirst(const TGridItem& sourceItem, const std::string& data) {
        return Add<TGridItem>(GetScene().Instantiate(sourceItem.GetSceneObject()), data, true);
    }

    void RemoveLast();
    void RemoveFirst();
    void Clear();

protected:
    void OnControlCreate() override;
    void OnControlStart() override;
    void OnControlDestroy() override;
    bool ChangeInteractableState(bool isInteractable) override;

    // Unwires and destroys one item; callers take the node out of the list themselves.
    virtual void RemoveGridItemNode(ItemList::iterator node);
    // Every item's OnClicked is wired here.
    virtual void OnControlClicked(InteractableControl* control);

private:
    template <class TGridItem>
    TGridItem* Add(Engine::SceneObject* made, const std::string& data, bool first) {
        TGridItem* item = made ? made->GetComponent<TGridItem>() : nullptr;
        if (!item) {
            Refuse(made);
            return nullptr;
        }
        Adopt(*item, data, first);
        return item;
    }
    void Adopt(GridControlItem& item, const std::string& data, bool first);
    void Refuse(Engine::SceneObject* made);
    Engine::Delegate<void(InteractableControl*)> ClickListener();

    Engine::Ref<Engine::RectTransform> _contentArea;
    ItemList _gridItems;
    Events::GridControlItemEvent _gridItemClickedEvent;
};

} // namespace Zorvex::Project::UI::Controls
