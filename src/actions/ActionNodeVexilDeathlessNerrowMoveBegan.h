#pragma once

#include "actions/ActionINodeSkillableMoveBeganDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessNerrow;
}

namespace Cindral::Dungeon::Actions {

// The deathless warrior starts a walk: its walk trigger.
class ActionNodeVexilDeathlessNerrowMoveBegan : public ActionINodeSkillableMoveBeganDefault {
public:
    explicit ActionNodeVexilDeathlessNerrowMoveBegan(Entities::NodeVexilDeathlessNerrow* unit);
};

} // namespace Cindral::Dungeon::Actions
