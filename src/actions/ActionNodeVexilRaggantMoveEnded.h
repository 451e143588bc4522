#pragma once

#include "actions/ActionINodeSkillableMoveEndedDefault.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRaggant;
}

namespace Cindral::Dungeon::Actions {

// The skin-wearer ends a walk: its walk-end trigger.
class ActionNodeVexilRaggantMoveEnded : public ActionINodeSkillableMoveEndedDefault {
public:
    explicit ActionNodeVexilRaggantMoveEnded(Entities::NodeVexilRaggant* unit);
};

} // namespace Cindral::Dungeon::Actions
