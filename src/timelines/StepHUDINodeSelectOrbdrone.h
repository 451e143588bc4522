#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the drone-style selection marker on the unit, the mark of a unit an ability can act on;
// done at once. Here: it notes the unit ("StepHUDINodeSelectOrbdrone Aldren").
class StepHUDINodeSelectOrbdrone : public StepUnitNoted {
public:
    explicit StepHUDINodeSelectOrbdrone(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
