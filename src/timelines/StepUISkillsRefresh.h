#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows the unit's skills on the battle interface's skill bar. Here: it notes the unit
// ("StepUISkillsRefresh Aldren"); done at once.
class StepUISkillsRefresh : public StepUnitNoted {
public:
    explicit StepUISkillsRefresh(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
