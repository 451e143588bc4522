#pragma once

#include "timelines/StepNoted.h"

#include <string>
#include <unordered_set>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Timelines {

// Clears the range highlight shown over the cells; done at once. Here: it notes the number of
// cells ("StepHUDGridRadiusNodeHide 12"); the drawn tiles come with the battle interface work.
class StepHUDGridRadiusNodeHide : public StepNoted {
public:
    using Cells = std::unordered_set<Grids::GridNode*>;

    explicit StepHUDGridRadiusNodeHide(Cells nodes)
        : StepNoted("StepHUDGridRadiusNodeHide " + std::to_string(nodes.size())), nodes(std::move(nodes))
    {
    }
    const Cells& GetNodes() const { return nodes; }

private:
    Cells nodes;
};

} // namespace Cindral::Dungeon::Timelines
