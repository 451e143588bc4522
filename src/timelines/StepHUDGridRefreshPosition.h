#pragma once

#include "timelines/StepHUDMark.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Timelines {

// Moves the highlight of one cell, in every grid highlight of the world HUD, to the cell's
// current position (after a floor block under it has moved); done at once.
class StepHUDGridRefreshPosition : public StepHUDMark {
public:
    explicit StepHUDGridRefreshPosition(Grids::GridNode* gridNode) : gridNode(gridNode) {}

    Grids::GridNode* GetNode() const { return gridNode; }

protected:
    void Start() override;

private:
    Grids::GridNode* gridNode;
};

} // namespace Cindral::Dungeon::Timelines
