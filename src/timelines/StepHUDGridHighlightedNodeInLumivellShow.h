#pragma once

#include "timelines/StepHUDMark.h"

#include <functional>
#include <unordered_set>

namespace Cindral::Dungeon::Grids {
class GridNode;
}
namespace Cindral::Dungeon::UI {
class HUDHighlightedNodeInLumivell;
}

namespace Cindral::Dungeon::Timelines {

// Adds the cells to the world HUD's highlight of the data-net cells (what is shown stays; only
// the hide step clears it), calling back with each highlight shown so the caller can colour
// it; blocked cells are not shown. Done at once.
class StepHUDGridHighlightedNodeInLumivellShow : public StepHUDMark {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;
    using OnNodeShown = std::function<void(UI::HUDHighlightedNodeInLumivell&)>;

    StepHUDGridHighlightedNodeInLumivellShow(Cells gridNodes, OnNodeShown onNodeShown = nullptr);

    const Cells& GetNodes() const { return gridNodes; }

protected:
    void Start() override;

private:
    Cells gridNodes;
    OnNodeShown onNodeShown;
};

} // namespace Cindral::Dungeon::Timelines
