#pragma once

#include "actions/ActionINodeSkillableMoveBeganLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelCrawlith;
}

namespace Cindral::Dungeon::Actions {

// The eight-legged construct starts a walk: its walk trigger, then its move loop fading in over 1 s.
class ActionNodeVexilSpindrelCrawlithMoveBegan : public ActionINodeSkillableMoveBeganLoop {
public:
    explicit ActionNodeVexilSpindrelCrawlithMoveBegan(Entities::NodeVexilSpindrelCrawlith* unit);
};

} // namespace Cindral::Dungeon::Actions
