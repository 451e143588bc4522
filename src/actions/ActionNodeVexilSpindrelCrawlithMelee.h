#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The eight-legged construct's strike.
class ActionNodeVexilSpindrelCrawlithMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSpindrelCrawlithMelee();
};

} // namespace Cindral::Dungeon::Actions
