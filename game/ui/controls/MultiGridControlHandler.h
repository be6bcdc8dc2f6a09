#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/GridControl.h"

#include <string>
#include <vector>

namespace Zorvex::Project::UI::Controls {

// Spreads items over several horizontal rows of one scrolling list, always adding to the row that
// is narrowest so far, and widens the list's content to the widest row (it never shrinks).
class MultiGridControlHandler : public Engine::Component {
public:
    // One row: its grid, its layout group, and its width so far in layout units.
    class GridControlData {
    public:
        GridControlData(GridControl* grid, Engine::HorizontalLayoutGroup* layoutGroup)
            : _gridControl(grid), _layoutGroup(layoutGroup) {}

        GridControl* gridControl() const { return _gridControl.Get(); }
        float groupSize = 0.0f;

        template <class TGridItem, class Source>
        TGridItem* Add(const Source& sourceItem, const std::string& data) {
            GridControl* grid = _gridControl.Get();
            if (!grid) return nullptr;
            if (groupSize == 0.0f) Initialize();
            TGridItem* item = grid->AddLast<TGridItem>(sourceItem, data);
            if (!item) return nullptr;
            const Engine::LayoutElement* layout = item->layoutElement();
            groupSize += (layout ? layout->MinWidth() : 0.0f) + Spacing();
            return item;
        }
        void Initialize();

    private:
        float Spacing() const;

        Engine::Ref<GridControl> _gridControl;
        Engine::Ref<Engine::HorizontalLayoutGroup> _layoutGroup;
    };

    // Set by the template; found at "Viewport/Content" on the first Add when not.
    void SetContentRect(Engine::RectTransform* content) { _contentRect = content; }
    void AddRow(GridControl* grid, Engine::HorizontalLayoutGroup* layoutGroup) { _controlElements.emplace_back(grid, layoutGroup); }
    const std::vector<GridControlData>& Rows() const { return _controlElements; }

    template <class TGridItem, class Source>
    TGridItem* Add(const Source& sourceItem, const std::string& data) {
        if (_controlElements.empty()) return nullptr;
        FindContent();
        GridControlData& row = GetSmallestGridControl();
        TGridItem* item = row.Add<TGridItem>(sourceItem, data);
        UpdateContentRectSize(row);
        return item;
    }

    void ToggleInput(bool isEnabled);
    void AddListener(const Events::GridControlItemEvent::Listener& listener);
    // The first of the narrowest rows.
    GridControlData& GetSmallestGridControl();
    void UpdateContentRectSize(const GridControlData& updatedControl);

private:
    void FindContent();

    Engine::Ref<Engine::RectTransform> _contentRect;
    std::vector<GridControlData> _controlElements;
};

} // namespace Zorvex::Project::UI::Controls
