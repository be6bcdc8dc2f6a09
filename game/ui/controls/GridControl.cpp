/*
 * Keeps an ordered list of items, funnels their clicks into one event, and creates and destroys
 * them. Items come in either from the content area's children at creation or through Adopt, and
 * both ways end in the same click listener. Removal unwires an item, destroys its object and then
 * drops its list node.
 */
#include "game/ui/controls/GridControl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <iterator>

namespace Zorvex::Project::UI::Controls {

GridControlItem* GridControl::Item(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    // Walks the list from the front, so the cost grows with the index. The result can be null
    // within the range too, if the reference no longer holds an item.
    return std::next(_gridItems.begin(), index)->Get();
}

Engine::Delegate<void(InteractableControl*)> GridControl::ClickListener() {
    // Built anew on each call; removal works because two delegates with the same object and method
    // compare equal.
    return {this, &GridControl::OnControlClicked};
}

void GridControl::OnControlCreate() {
    if (!_contentArea) _contentArea = UIRect();
    Engine::RectTransform* area = _contentArea.Get();
    // Items added before creation already sit under the content area, so scanning the children as
    // well would list them twice.
    if (!area || !_gridItems.empty()) return;
    for (int i = 0; i < area->ChildCount(); ++i)
        if (auto* item = area->GetChild(i)->GetSceneObject().GetComponent<GridControlItem>()) _gridItems.emplace_back(item);
}

void GridControl::OnControlStart() {
    for (const auto& ref : _gridItems) {
        if (GridControlItem* item = ref.Get()) {
            // An item that came through Adopt is wired already; removing first keeps its click
            // from being reported twice.
            item->OnClicked().RemoveListener(ClickListener());
            item->OnClicked().AddListener(ClickListener());
        }
    }
}

void GridControl::Adopt(GridControlItem& item, const std::string& data, bool first) {
    item.SetData(data);
    item.GetTransform().SetParent(_contentArea.Get(), false);
    item.OnClicked().AddListener(ClickListener());
    if (first) _gridItems.emplace_front(&item);
    else _gridItems.emplace_back(&item);
}

void GridControl::Refuse(Engine::SceneObject* made) {
    Engine::Log::Error("GridControl: the item template has no item of the asked kind");
    // Destroys the unusable copy so that a failed add leaves nothing behind in the scene.
    if (made) GetScene().Destroy(*made);
}

void GridControl::RemoveLast() {
    if (_gridItems.empty()) return;
    const auto last = std::prev(_gridItems.end());
    RemoveGridItemNode(last);
    _gridItems.erase(last);
}

void GridControl::RemoveFirst() {
    if (_gridItems.empty()) return;
    RemoveGridItemNode(_gridItems.begin());
    _gridItems.erase(_gridItems.begin());
}

void GridControl::Clear() {
    // The nodes stay in the list during the loop, which keeps the iterator valid; they are dropped
    // together afterwards.
    for (auto node = _gridItems.begin(); node != _gridItems.end(); ++node) RemoveGridItemNode(node);
    _gridItems.clear();
}

void GridControl::RemoveGridItemNode(ItemList::iterator node) {
    GridControlItem* item = node->Get();
    if (!item) return;
    item->OnClicked().RemoveAllListeners();
    item->OnInteractableChanged().RemoveAllListeners();
    GetScene().Destroy(item->GetSceneObject());
}

void GridControl::OnControlClicked(InteractableControl* control) {
    _gridItemClickedEvent.Invoke(dynamic_cast<GridControlItem*>(control));
}

bool GridControl::ChangeInteractableState(bool isInteractable) {
    for (const auto& ref : _gridItems)
        if (GridControlItem* item = ref.Get()) item->SetInteractable(isInteractable);
    return true;
}

void GridControl::OnControlDestroy() {
    _gridItemClickedEvent.RemoveAllListeners();
    InteractableControl::OnControlDestroy();
}

} // namespace Zorvex::Project::UI::Controls
