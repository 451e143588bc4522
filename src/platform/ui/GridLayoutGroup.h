#pragma once

#include "platform/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// Children in cells of one size, `spacing` apart (negative spacing overlaps them), filled from
// the start corner along the start axis. Columns (or rows, for a vertical start axis) are as
// many as fit the inner width (height), or fixed by the constraint. The block of used cells
// sits at the child alignment. With shrink-to-fit (flexible grids only) children that would
// overflow the inner rectangle at the cell size get smaller cells of the same shape: the largest
// at which some number of columns holds them all.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value);
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value);
    void SetStartCorner(Corner value);
    void SetStartAxis(StartAxis value);
    void SetConstraint(Constraint value, int count);
    void SetShrinkToFit(bool value);
    // The cell size the children are laid out at: the cell size, or smaller with shrink-to-fit.
    glm::vec2 LaidCellSize() const;

    bool ControlsChildSize(int) const override { return true; }
    float PreferredSize(int axis) const override;
    void SetLayout() override;
    void LoadFields(const FieldReader& fields) override;

private:
    // Columns and rows used for n children in the current rectangle, at cells of `cell`.
    glm::ivec2 Cells(int count, glm::vec2 cell) const;
    glm::vec2 FittedCell(int count) const;

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    bool shrinkToFit = false;
};

} // namespace Brasswick::Engine
