/*
 * Places a layout group's children in a grid of equal cells, with axis 0 for x and axis 1 for y.
 * SetLayout takes the cell size from FittedCell and the columns and rows from Cells, aligns the
 * whole block inside the padding, then places each child by its index. PreferredSize shares Cells
 * but passes the unshrunk cellSize, so shrinking doesn't feed back into the size it asks for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// NaN and infinity become 0, as do negative values.
glm::vec2 FiniteNonNegative(glm::vec2 v)
{
    return {std::isfinite(v.x) ? std::max(v.x, 0.0f) : 0.0f, std::isfinite(v.y) ? std::max(v.y, 0.0f) : 0.0f};
}

// Spacing may be negative (cells that overlap), never infinite.
glm::vec2 Finite(glm::vec2 v)
{
    return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f};
}

// Rounds up for non-negative a: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 value)
{
    cellSize = FiniteNonNegative(value);
    SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 value)
{
    spacing = Finite(value);
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner value)
{
    startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis value)
{
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value, int count)
{
    constraint = value;
    constraintCount = std::max(1, count);
    SetDirty();
}

void GridLayoutGroup::SetShrinkToFit(bool value)
{
    shrinkToFit = value;
    SetDirty();
}

glm::vec2 GridLayoutGroup::FittedCell(int count) const
{
    // The positive cell size required here also keeps the division below from dividing by zero.
    if (!shrinkToFit || constraint != Constraint::Flexible || count <= 0 || cellSize.x <= 0.0f || cellSize.y <= 0.0f) {
        return cellSize;
    }
    const glm::vec2 size = Self().RectSize();
    const glm::vec2 inner(std::max(0.0f, size.x - PaddingAlong(0)), std::max(0.0f, size.y - PaddingAlong(1)));
    // For each number of lines along the start axis, the scale at which the block fits both ways.
    const int main = startAxis == StartAxis::Horizontal ? 0 : 1;
    // Four 80 x 80 cells in a 100 x 100 area without spacing: one or four per line scale to
    // 0.3125, three to about 0.417 and two to 0.625, so two win and the cells become 50 x 50.
    float best = 0.0f;
    for (int perMain = 1; perMain <= count; ++perMain) {
        const int other = CeilDiv(count, perMain);
        glm::ivec2 cells(0);
        cells[main] = perMain;
        cells[1 - main] = other;
        // Starting at 1 means cells shrink but never grow. Spacing keeps its full size, so only
        // the room left after the gaps is shared out.
        float scale = 1.0f;
        for (int axis = 0; axis < 2; ++axis) {
            const float room = inner[axis] - (cells[axis] - 1) * spacing[axis];
            scale = std::min(scale, room / (cells[axis] * cellSize[axis]));
        }
        best = std::max(best, scale);
    }
    return cellSize * std::max(best, 0.0f);
}

glm::vec2 GridLayoutGroup::LaidCellSize() const
{
    return FittedCell(static_cast<int>(LayoutChildren().size()));
}

glm::ivec2 GridLayoutGroup::Cells(int count, glm::vec2 cell) const
{
    if (count <= 0) return {0, 0};
    const glm::vec2 size = Self().RectSize();
    const auto fit = [&](int axis) {
        const float inner = size[axis] - PaddingAlong(axis);
        const float step = cell[axis] + spacing[axis];
        // Negative spacing can cancel the cell size; all children then go on one line instead of
        // dividing by zero or less.
        if (step <= 0.0f) return count;
        // n cells have n - 1 gaps, so one spacing is added to the room: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The small addition keeps float rounding from losing
        // a cell that just fits.
        return std::max(1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / step)));
    };
    int perMain = 0;
    if (constraint == Constraint::FixedColumnCount) {
        // perMain counts cells along the start axis, so with a vertical start a fixed column count
        // is turned into rows: 7 children in 3 columns fill 3 rows each.
        perMain = startAxis == StartAxis::Horizontal ? constraintCount : CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        perMain = startAxis == StartAxis::Vertical ? constraintCount : CeilDiv(count, constraintCount);
    } else {
        perMain = fit(startAxis == StartAxis::Horizontal ? 0 : 1);
    }
    // Two children under a fixed count of five columns use two, so alignment works on the occupied
    // block.
    perMain = std::clamp(perMain, 1, count);
    const int other = CeilDiv(count, perMain);
    return startAxis == StartAxis::Horizontal ? glm::ivec2(perMain, other) : glm::ivec2(other, perMain);
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    const int count = static_cast<int>(LayoutChildren().size());
    int cells = Cells(count, cellSize)[axis];
    // Ten children ask for ceil(sqrt(10)) = 4 cells along this axis. The other axis keeps the
    // count from Cells, which depends on the current rectangle.
    if (constraint == Constraint::Flexible && axis == (startAxis == StartAxis::Horizontal ? 0 : 1)) {
        // Unconstrained along the filling axis: ask for a square-ish block.
        cells = std::max(count > 0 ? 1 : 0, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float body = cells > 0 ? std::max(0.0f, cells * cellSize[axis] + (cells - 1) * spacing[axis]) : 0.0f;
    return PaddingAlong(axis) + body;
}

void GridLayoutGroup::SetLayout()
{
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const glm::vec2 cell = FittedCell(count);
    // Must use the fitted cell: counting with the full cellSize could give fewer cells per line
    // than the shrink was worked out for.
    const glm::ivec2 cells = Cells(count, cell);
    const glm::vec2 size = Self().RectSize();
    glm::vec2 start;
    for (int axis = 0; axis < 2; ++axis) {
        const float required = std::max(0.0f, cells[axis] * cell[axis] + (cells[axis] - 1) * spacing[axis]);
        const float inner = size[axis] - PaddingAlong(axis);
        // A block larger than the inner area makes the difference negative, so it overhangs
        // according to the same alignment.
        start[axis] = PaddingStart(axis) + (inner - required) * AnchorFraction(childAlignment, axis);
    }
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (startAxis == StartAxis::Horizontal) {
            x = i % cells.x;
            y = i / cells.x;
        } else {
            x = i / cells.y;
            y = i % cells.y;
        }
        // Mirrors the whole grid, so a partly filled last line sits on the start corner's side: in
        // 3 columns from the right, child 3 moves from x 0 to x 2.
        if (right) x = cells.x - 1 - x;
        if (lower) y = cells.y - 1 - y;
        PlaceChild(*children[i], 0, start.x + (cell.x + spacing.x) * x, cell.x);
        PlaceChild(*children[i], 1, start.y + (cell.y + spacing.y) * y, cell.y);
    }
}

void GridLayoutGroup::LoadFields(const FieldReader& fields)
{
    LayoutGroup::LoadFields(fields);
    SetCellSize(UIFields::Vec2(fields, "cellSize", cellSize));
    SetSpacing(UIFields::Vec2(fields, "spacing", spacing));
    // The result is cast straight to the enum, so the order of the names must match the
    // enumerators' values.
    startCorner = static_cast<Corner>(UIFields::Enum(fields, "startCorner",
                                                     {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"},
                                                     static_cast<int>(startCorner)));
    startAxis = static_cast<StartAxis>(
        UIFields::Enum(fields, "startAxis", {"Horizontal", "Vertical"}, static_cast<int>(startAxis)));
    constraint = static_cast<Constraint>(UIFields::Enum(
        fields, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, static_cast<int>(constraint)));
    constraintCount = std::max(1, fields.GetInt("constraintCount", constraintCount));
    shrinkToFit = fields.GetBool("shrinkToFit", shrinkToFit);
}

} // namespace Brasswick::Engine
