#pragma once

#include "actions/ActionINodeSkillableMoveEndedDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// The swarm ends a walk: its walk-end trigger.
class ActionNodeMitesMoveEnded : public ActionINodeSkillableMoveEndedDefault {
public:
    explicit ActionNodeMitesMoveEnded(Entities::NodeMites* unit);
};

} // namespace Cindral::Dungeon::Actions
