#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelScythid;
}

namespace Cindral::Dungeon::Actions {

// The cutting-beam construct ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilSpindrelScythidMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilSpindrelScythidMoveEnded(Entities::NodeVexilSpindrelScythid* unit);
};

} // namespace Cindral::Dungeon::Actions
