#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelRevenant;
}

namespace Cindral::Dungeon::Actions {

// The phantom construct ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilSpindrelRevenantMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilSpindrelRevenantMoveEnded(Entities::NodeVexilSpindrelRevenant* unit);
};

} // namespace Cindral::Dungeon::Actions
