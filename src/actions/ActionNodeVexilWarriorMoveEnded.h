#pragma once

#include "actions/ActionINodeSkillableMoveEndedDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilWarrior;
}

namespace Cindral::Dungeon::Actions {

// The warrior ends a walk: its walk-end trigger.
class ActionNodeVexilWarriorMoveEnded : public ActionINodeSkillableMoveEndedDefault {
public:
    explicit ActionNodeVexilWarriorMoveEnded(Entities::NodeVexilWarrior* unit);
};

} // namespace Cindral::Dungeon::Actions
