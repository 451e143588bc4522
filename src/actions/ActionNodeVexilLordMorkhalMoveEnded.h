#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordMorkhal;
}

namespace Cindral::Dungeon::Actions {

// The first lord ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilLordMorkhalMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilLordMorkhalMoveEnded(Entities::NodeVexilLordMorkhal* unit);
};

} // namespace Cindral::Dungeon::Actions
