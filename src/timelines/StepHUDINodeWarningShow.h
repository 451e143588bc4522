#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the warning marker over a unit. Here: it notes the unit ("StepHUDINodeWarningShow Turret").
class StepHUDINodeWarningShow : public StepUnitNoted {
public:
    explicit StepHUDINodeWarningShow(Entities::INode* node) : StepUnitNoted("StepHUDINodeWarningShow", node), node(node) {}

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
