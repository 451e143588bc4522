#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"

namespace Cindral::Dungeon::Actions {

// The start of a walk of a unit without its own: the walk trigger only.
class ActionINodeSkillableMoveBeganDefault : public ActionINodeSkillableMoveBegan {
public:
    using ActionINodeSkillableMoveBegan::ActionINodeSkillableMoveBegan;

    void ManageSteps() override { AppendWalk(Entities::NodeConfig::TRIGGER::Walk); }
};

} // namespace Cindral::Dungeon::Actions
