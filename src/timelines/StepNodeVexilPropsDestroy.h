#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Shows the prop's model in its broken state. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilPropsDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsDestroy(Entities::NodeVexilProps* node);

    Entities::NodeVexilProps* GetNode() const { return node; }

private:
    Entities::NodeVexilProps* node;
};

} // namespace Cindral::Dungeon::Timelines
