#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Actions {

// The heavier gun platform ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilRavagerHeavyMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilRavagerHeavyMoveEnded(Entities::NodeVexilRavagerHeavy* unit);
};

} // namespace Cindral::Dungeon::Actions
