#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides a unit's aim marker. Here: it notes the unit ("StepHUDINodeUnAimTarget Warrior").
class StepHUDINodeUnAimTarget : public StepUnitNoted {
public:
    explicit StepHUDINodeUnAimTarget(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
