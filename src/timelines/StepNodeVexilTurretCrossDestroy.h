#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Shows the cross turret's model in its broken state. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilTurretCrossDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node);

    Entities::NodeVexilTurretCross* GetNode() const { return node; }

private:
    Entities::NodeVexilTurretCross* node;
};

} // namespace Cindral::Dungeon::Timelines
