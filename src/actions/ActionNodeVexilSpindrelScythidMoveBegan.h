#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelScythid;
}

namespace Cindral::Dungeon::Actions {

// The cutting-beam construct starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilSpindrelScythidMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilSpindrelScythidMoveBegan(Entities::NodeVexilSpindrelScythid* unit);
};

} // namespace Cindral::Dungeon::Actions
