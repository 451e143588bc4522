#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Timelines {

// Starts the world HUD's tile glitches over the cells; done at once.
class StepHUDTileGlitchesStart : public StepHUDWorldMark {
public:
    explicit StepHUDTileGlitchesStart(std::vector<Grids::GridNode*> gridNodes);

    const std::vector<Grids::GridNode*>& GetGridNodes() const { return gridNodes; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::vector<Grids::GridNode*> gridNodes;
};

} // namespace Cindral::Dungeon::Timelines
