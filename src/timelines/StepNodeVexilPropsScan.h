#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Plays the prop model's scan visual. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilPropsScan : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsScan(Entities::NodeVexilProps* node);

    Entities::NodeVexilProps* GetNode() const { return node; }

private:
    Entities::NodeVexilProps* node;
};

} // namespace Cindral::Dungeon::Timelines
