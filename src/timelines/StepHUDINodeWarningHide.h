#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides the warning marker over a unit. Here: it notes the unit ("StepHUDINodeWarningHide Warrior").
class StepHUDINodeWarningHide : public StepUnitNoted {
public:
    explicit StepHUDINodeWarningHide(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
