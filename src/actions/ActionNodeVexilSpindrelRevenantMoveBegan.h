#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelRevenant;
}

namespace Cindral::Dungeon::Actions {

// The phantom construct starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilSpindrelRevenantMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilSpindrelRevenantMoveBegan(Entities::NodeVexilSpindrelRevenant* unit);
};

} // namespace Cindral::Dungeon::Actions
