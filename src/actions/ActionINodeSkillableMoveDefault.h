#pragma once

#include "actions/ActionINodeSkillableMove.h"

namespace Cindral::Dungeon::Actions {

// The waypoint of every unit but the drone.
class ActionINodeSkillableMoveDefault : public ActionINodeSkillableMove {
public:
    using ActionINodeSkillableMove::ActionINodeSkillableMove;
};

} // namespace Cindral::Dungeon::Actions
