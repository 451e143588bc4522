#pragma once

#include "actions/ActionINodeSkillableMoveBeganDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessZorrik;
}

namespace Cindral::Dungeon::Actions {

// The lightning deathless warrior starts a walk: its walk trigger.
class ActionNodeVexilDeathlessZorrikMoveBegan : public ActionINodeSkillableMoveBeganDefault {
public:
    explicit ActionNodeVexilDeathlessZorrikMoveBegan(Entities::NodeVexilDeathlessZorrik* unit);
};

} // namespace Cindral::Dungeon::Actions
