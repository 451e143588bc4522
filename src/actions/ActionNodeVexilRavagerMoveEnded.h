#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Actions {

// The gun platform ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilRavagerMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilRavagerMoveEnded(Entities::NodeVexilRavager* unit);
};

} // namespace Cindral::Dungeon::Actions
