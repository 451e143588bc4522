#pragma once

#include "platform/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// Children in cells of one size, `spacing` apart (negative spacing overlaps them), filled from
// the start corner along the start axis. Columns (or rows, for a vertical start axis) are as
// many as fit the inner width (height), or fixed by the constraint. The block of used cells
// sits at the child alignment.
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

    bool ControlsChildSize(int) const override { return true; }
    float PreferredSize(int axis) const override;
    void SetLayout() override;
    void LoadFields(const FieldReader& fields) override;

private:
    // Columns and rows used for n children in the current rectangle.
    glm::ivec2 Cells(int count) const;

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace Brasswick::Engine
