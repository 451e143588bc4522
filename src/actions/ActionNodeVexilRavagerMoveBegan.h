#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Actions {

// The gun platform starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilRavagerMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilRavagerMoveBegan(Entities::NodeVexilRavager* unit);
};

} // namespace Cindral::Dungeon::Actions
