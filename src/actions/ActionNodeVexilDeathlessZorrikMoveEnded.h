#pragma once

#include "actions/ActionINodeSkillableMoveEndedDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessZorrik;
}

namespace Cindral::Dungeon::Actions {

// The lightning deathless warrior ends a walk: its walk-end trigger.
class ActionNodeVexilDeathlessZorrikMoveEnded : public ActionINodeSkillableMoveEndedDefault {
public:
    explicit ActionNodeVexilDeathlessZorrikMoveEnded(Entities::NodeVexilDeathlessZorrik* unit);
};

} // namespace Cindral::Dungeon::Actions
