#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the unit's buffs on the battle interface's buff panel. Here: it notes the unit
// ("StepUISkillsBuffRefresh Aldren"); done at once.
class StepUISkillsBuffRefresh : public StepUnitNoted {
public:
    explicit StepUISkillsBuffRefresh(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
