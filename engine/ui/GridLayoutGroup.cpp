/*
 * Arranges children in a grid of equal cells in two stages per axis: first it reports the size it
 * wants, then it places the children. The width must be settled before the vertical stages,
 * because a flexible grid derives its row count from its own current width. The horizontal
 * placement pass only sizes the children; the vertical one works out columns, rows and start
 * corner and sets both coordinates. Both stages read the shared _rectChildren list.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

// Rounds the quotient up, so 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    _constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // The count serves as a divisor and as a number of columns or rows, so a value below 1 is
    // refused and the old one stays.
    if (count < 1) {
        Log::Error("GridLayoutGroup on " + Name() + ": constraint count must be at least 1");
        return;
    }
    _constraintCount = count;
    SetDirty();
}

int GridLayoutGroup::ColumnsThatFit(float width) const {
    if (_cellSize.x + _spacing.x <= 0.0f) return INT_MAX;
    // A row of n columns has only n - 1 gaps, so one spacing is added to the room before dividing.
    // With width 320, no padding, cells of 100 and spacing 10 this gives 330 / 110 = 3 columns;
    // the small tolerance keeps rounding error from losing the third.
    const float room = width - static_cast<float>(Padding().Horizontal()) + _spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / (_cellSize.x + _spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(_rectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
    case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, _constraintCount); break;
    case Constraint::Flexible:
        minColumns = 1;
        // Aims at a roughly square grid: 7 children give a root of about 2.65 and so 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(_rectChildren.size());
    int rows = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount: rows = CeilDiv(count, _constraintCount); break;
    case Constraint::FixedRowCount: rows = _constraintCount; break;
    case Constraint::Flexible: {
        const RectTransform* own = OwnRect();
        rows = CeilDiv(count, ColumnsThatFit(own ? own->RectSize().x : 0.0f));
        break;
    }
    }
    const float space = static_cast<float>(Padding().Vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) -
                        _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(_rectChildren.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : _rectChildren) {
            // Both anchors sit at one point, the top left, so the size delta is the child's whole
            // size.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    // The std::clamp calls below need an upper bound of at least 1, which an empty group would not
    // give.
    if (count == 0) return;
    const RectTransform* own = OwnRect();
    if (!own) return;
    const glm::vec2 size = own->RectSize();

    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    } else {
        columns = ColumnsThatFit(size.x);
        if (_cellSize.y + _spacing.y <= 0.0f) {
            rows = INT_MAX;
        } else {
            const float room = size.y - static_cast<float>(Padding().Vertical()) + _spacing.y + 0.001f;
            rows = std::max(1, static_cast<int>(std::floor(room / (_cellSize.y + _spacing.y))));
        }
    }

    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis, actualColumns, actualRows;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // Limits the block to cells in use, so that alignment works on those: 2 children with room
        // for 5 columns make a block 2 wide.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    const glm::vec2 required{
        static_cast<float>(actualColumns) * _cellSize.x + static_cast<float>(actualColumns - 1) * _spacing.x,
        static_cast<float>(actualRows) * _cellSize.y + static_cast<float>(actualRows - 1) * _spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};

    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1; from a right corner
        // the column mirrors to 3 - 1 - 2 = 0.
        int x = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *_rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y, 1.0f);
    }
}

} // namespace Engine
