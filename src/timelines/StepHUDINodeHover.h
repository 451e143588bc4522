#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the unit's hover highlight; done at once. Here: it notes the unit
// ("StepHUDINodeHover Warrior").
class StepHUDINodeHover : public StepUnitNoted {
public:
    explicit StepHUDINodeHover(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
