#pragma once

#include "actions/ActionINodeSkillableMoveBeganDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilWarrior;
}

namespace Cindral::Dungeon::Actions {

// The warrior starts a walk: its walk trigger.
class ActionNodeVexilWarriorMoveBegan : public ActionINodeSkillableMoveBeganDefault {
public:
    explicit ActionNodeVexilWarriorMoveBegan(Entities::NodeVexilWarrior* unit);
};

} // namespace Cindral::Dungeon::Actions
