#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeKyrathiBoss;
}

namespace Cindral::Dungeon::Actions {

// The sect boss starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeKyrathiBossMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeKyrathiBossMoveBegan(Entities::NodeKyrathiBoss* unit);
};

} // namespace Cindral::Dungeon::Actions
