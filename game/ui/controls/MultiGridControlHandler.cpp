/*
 * Measures rows, picks the one for the next item and keeps the scrolling content wide enough. Add
 * in the header drives it: find the content, choose the narrowest row, add the item, then widen
 * the content to that row.
 */
#include "game/ui/controls/MultiGridControlHandler.h"

#include "engine/core/SceneObject.h"

namespace Zorvex::Project::UI::Controls {

void MultiGridControlHandler::GridControlData::Initialize() {
    const Engine::HorizontalLayoutGroup* group = _layoutGroup.Get();
    // A row starts at its side padding. With padding 20 + 20, spacing 10 and items at least 200
    // wide, it measures 40, then 250 after one item and 460 after two.
    groupSize = group ? static_cast<float>(group->Padding().left + group->Padding().right) : 0.0f;
}

float MultiGridControlHandler::GridControlData::Spacing() const {
    const Engine::HorizontalLayoutGroup* group = _layoutGroup.Get();
    return group ? group->Spacing() : 0.0f;
}

void MultiGridControlHandler::FindContent() {
    if (_contentRect) return;
    if (Engine::Transform* content = GetTransform().Find("Viewport/Content"))
        _contentRect = dynamic_cast<Engine::RectTransform*>(content);
}

MultiGridControlHandler::GridControlData& MultiGridControlHandler::GetSmallestGridControl() {
    // Needs at least one row; Add checks this before calling. The strict comparison keeps the
    // earlier row on a tie: widths 460, 250, 250 give the second.
    GridControlData* pick = &_controlElements.front();
    for (GridControlData& row : _controlElements)
        if (row.groupSize < pick->groupSize) pick = &row;
    return *pick;
}

void MultiGridControlHandler::UpdateContentRectSize(const GridControlData& updatedControl) {
    Engine::RectTransform* content = _contentRect.Get();
    if (!content || content->SizeDelta().x >= updatedControl.groupSize) return;
    content->SetSizeDelta({updatedControl.groupSize, content->SizeDelta().y});
    const glm::vec3 p = content->LocalPosition();
    // Moves the content by half its new width, so a width of 900 puts it at x = 450.
    content->SetLocalPosition({updatedControl.groupSize / 2.0f, p.y, p.z});
}

void MultiGridControlHandler::ToggleInput(bool isEnabled) {
    for (const GridControlData& row : _controlElements) {
        GridControl* grid = row.gridControl();
        if (!grid) continue;
        for (int i = 0; i < grid->ItemCount(); ++i)
            if (GridControlItem* item = grid->Item(i)) item->SetInteractable(isEnabled);
    }
}

void MultiGridControlHandler::AddListener(const Events::GridControlItemEvent::Listener& listener) {
    // Reaches the rows present now; a row added later does not get this listener.
    for (const GridControlData& row : _controlElements)
        if (GridControl* grid = row.gridControl()) grid->GridItemClicked().AddListener(listener);
}

} // namespace Zorvex::Project::UI::Controls
