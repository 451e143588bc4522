#pragma once

#include "timelines/StepNoted.h"

#include <string>
#include <unordered_set>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Timelines {

// Clears the range highlight of the world HUD, whatever cells it shows; done at once. It also
// notes the number of cells it was given ("StepHUDGridRadiusNodeHide 12").
class StepHUDGridRadiusNodeHide : public StepNoted {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;

    explicit StepHUDGridRadiusNodeHide(Cells nodes)
        : StepNoted("StepHUDGridRadiusNodeHide " + std::to_string(nodes.size())), nodes(std::move(nodes))
    {
    }
    const Cells& GetNodes() const { return nodes; }

protected:
    void Start() override;

private:
    Cells nodes;
};

} // namespace Cindral::Dungeon::Timelines
