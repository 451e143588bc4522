#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordMorkhal;
}

namespace Cindral::Dungeon::Actions {

// The first lord starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilLordMorkhalMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilLordMorkhalMoveBegan(Entities::NodeVexilLordMorkhal* unit);
};

} // namespace Cindral::Dungeon::Actions
