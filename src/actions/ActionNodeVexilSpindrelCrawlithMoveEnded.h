#pragma once

#include "actions/ActionINodeSkillableMoveEndedLoop.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelCrawlith;
}

namespace Cindral::Dungeon::Actions {

// The eight-legged construct ends a walk: its walk-end trigger, then its move loop fading out over 1 s.
class ActionNodeVexilSpindrelCrawlithMoveEnded : public ActionINodeSkillableMoveEndedLoop {
public:
    explicit ActionNodeVexilSpindrelCrawlithMoveEnded(Entities::NodeVexilSpindrelCrawlith* unit);
};

} // namespace Cindral::Dungeon::Actions
