#pragma once
// GridLayoutGroup: places the children in cells of one size, row by row (or column by column) from a start
// corner, with spacing between cells. The number of columns is fixed (FixedColumnCount), the number of rows is
// fixed (FixedRowCount), or as many columns as fit the width (Flexible).

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 GetCellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { SetLayoutSetting(*this, cellSize, value); }
    Vector2 GetSpacing() const { return spacing; }
    void SetSpacing(Vector2 value) { SetLayoutSetting(*this, spacing, value); }
    Corner GetStartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { SetLayoutSetting(*this, startCorner, value); }
    Axis GetStartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetLayoutSetting(*this, startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetLayoutSetting(*this, constraint, value); }
    int GetConstraintCount() const { return constraintCount; }
    /// Columns or rows of a fixed constraint; values below 1 become 1.
    void SetConstraintCount(int value) { SetLayoutSetting(*this, constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static FieldList<GridLayoutGroup> Fields();

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace engine
