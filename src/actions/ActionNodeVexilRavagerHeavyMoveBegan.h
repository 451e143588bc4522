#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Actions {

// The heavier gun platform starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilRavagerHeavyMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilRavagerHeavyMoveBegan(Entities::NodeVexilRavagerHeavy* unit);
};

} // namespace Cindral::Dungeon::Actions
