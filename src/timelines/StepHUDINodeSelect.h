#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the unit's selection marker, the mark of a unit an aimed skill can strike; done at once.
// Here: it notes the unit ("StepHUDINodeSelect Warrior").
class StepHUDINodeSelect : public StepUnitNoted {
public:
    explicit StepHUDINodeSelect(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
