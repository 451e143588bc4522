#pragma once

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// A grid element whose highlights follow their cells.
class IHUDGrid {
public:
    virtual ~IHUDGrid() = default;
    // Moves the cell's highlight, if there is one, to where the cell now is.
    virtual void RefreshPosition(const Grids::GridNode* node) = 0;
};

} // namespace Cindral::Dungeon::UI
