#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Shows the turret's model in its broken state. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilTurretDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretDestroy(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
