#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Dungeon::Timelines {

// Disables the node's HUD when the timeline reaches it. Here: done at once, noted
// "StepNodeHudDisable <unit>".
class StepNodeHudDisable : public StepUnitNoted {
public:
    explicit StepNodeHudDisable(Entities::Node* node);
};

} // namespace Cindral::Dungeon::Timelines
