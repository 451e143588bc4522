#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiBoss;
}

namespace Cindral::Dungeon::Actions {

// The sect boss ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeKyrathiBossMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeKyrathiBossMoveEnded(Entities::NodeKyrathiBoss* unit);
};

} // namespace Cindral::Dungeon::Actions
