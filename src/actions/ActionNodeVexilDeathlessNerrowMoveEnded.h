#pragma once

#include "actions/ActionINodeSkillableMoveEndedDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilDeathlessNerrow;
}

namespace Cindral::Dungeon::Actions {

// The deathless warrior ends a walk: its walk-end trigger.
class ActionNodeVexilDeathlessNerrowMoveEnded : public ActionINodeSkillableMoveEndedDefault {
public:
    explicit ActionNodeVexilDeathlessNerrowMoveEnded(Entities::NodeVexilDeathlessNerrow* unit);
};

} // namespace Cindral::Dungeon::Actions
