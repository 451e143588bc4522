#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeBrulgoth;
}

namespace Cindral::Dungeon::Actions {

// The heavy servant ends a move: its walk-end trigger, then its move loop fading out over 0.3 s.
class ActionNodeBrulgothMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeBrulgothMoveEnded(Entities::NodeBrulgoth* unit);
};

} // namespace Cindral::Dungeon::Actions
