#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiForgewright;
}

namespace Cindral::Dungeon::Actions {

// The sect commander's start of a walk: the walk trigger, then on mechanical legs one of its two leg
// loops with no fade, the two taking turns walk after walk.
class ActionNodeKyrathiForgewrightMoveBegan : public ActionINodeSkillableMoveBegan {
public:
    explicit ActionNodeKyrathiForgewrightMoveBegan(Entities::NodeKyrathiForgewright* unit);

    void ManageSteps() override;

private:
    Entities::NodeKyrathiForgewright* unit;
};

} // namespace Cindral::Dungeon::Actions
