#pragma once

#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The number of columns follows the group's width unless a constraint fixes the columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing);
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    int ColumnsThatFit(float width) const;

    glm::vec2 _cellSize{100.0f, 100.0f};
    glm::vec2 _spacing{0.0f, 0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
