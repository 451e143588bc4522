#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeBrulgoth;
}

namespace Cindral::Dungeon::Actions {

// The heavy servant starts a move: its walk trigger, then its move loop fading in over 0.5 s.
class ActionNodeBrulgothMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeBrulgothMoveBegan(Entities::NodeBrulgoth* unit);
};

} // namespace Cindral::Dungeon::Actions
