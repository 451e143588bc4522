#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Removes the unit's hover highlight; done at once. Here: it notes the unit
// ("StepHUDINodeUnHover Warrior").
class StepHUDINodeUnHover : public StepUnitNoted {
public:
    explicit StepHUDINodeUnHover(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
