/*
 * Works out how much room a grid of equal cells asks for, then sizes and places the children in
 * it. The work is split into four passes that share the constraint, the cell size and the spacing:
 * horizontal input, horizontal set, vertical input, vertical set. With a flexible constraint the
 * vertical input reads the rect's current width, so the width has to be settled before that pass
 * runs. The horizontal set pass gives the children their size, and the vertical set pass places
 * them on both axes, since a cell's column and row both depend on the two cell counts.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/serial/FieldList.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children in 3 columns give (7 + 2) /
// 3 = 3 rows. A divisor of zero or less returns a, which avoids dividing by zero.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
} // namespace

// The base call comes before the child count is read, so that the count belongs to this layout
// run.
void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children have a root of about 3.16 and so prefer 4
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding.Horizontal());
    // Each column brings a cell and a gap, and the gap after the last one is taken off again: 3
    // columns of 100 with spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren.size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const float width = Rect().GetRect().width;
        // Adding one spacing to the width makes up for the last column needing no gap: width 320,
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps float rounding
        // from losing a column that fits exactly, and a rect too narrow for one cell still gets
        // one column.
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = CeilDiv(n, columns);
    }
    // One value serves as both minimum and preferred height, because the row count is settled once
    // the columns are known.
    const float value = static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(value, value, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren.size());
    if (axis == 0) {
        // Sizes first; positions are set with the vertical pass, when both counts are known.
        for (RectTransform* child : rectChildren) {
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const ::engine::Rect own = Rect().GetRect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        cellCountY = n > 0 ? CeilDiv(n, cellCountX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        cellCountX = n > 0 ? CeilDiv(n, cellCountY) : 1;
    } else {
        cellCountX =
            cellSize.x + spacing.x <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((own.width - padding.Horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((own.height - padding.Vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // Relies on the numeric values of Corner: the remainder is 1 for the right corners and the
    // quotient is 1 for the lower ones, so LowerRight = 3 gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Trims the grid to the cells the children really use, so alignment works on the visible
        // block: 5 children in a 3 by 4 grid use 3 columns and 2 rows.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        // The remainder runs along the start axis and the quotient counts full lines: with 3 cells
        // per row, child 4 lands in column 1, row 1.
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors inside the used columns, not all that would fit: with 3 used, column 0 becomes
        // 2.
        if (cornerX == 1) {
            posX = actualX - 1 - posX;
        }
        if (cornerY == 1) {
            posY = actualY - 1 - posY;
        }
        SetChildAlongAxis(*rectChildren[i], 0, startX + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(*rectChildren[i], 1, startY + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

FieldList<GridLayoutGroup> GridLayoutGroup::Fields() {
    return FieldList<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Add("cellSize", &GridLayoutGroup::cellSize)
        .Add("spacing", &GridLayoutGroup::spacing)
        .Add("startCorner", &GridLayoutGroup::startCorner)
        .Add("startAxis", &GridLayoutGroup::startAxis)
        .Add("constraint", &GridLayoutGroup::constraint)
        .Add("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace engine
