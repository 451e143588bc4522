#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The heavy Glimmart blaster: a volley, one barrel flash and then one shot per unit or empty cell.
class ActionNodeForgewrightAttackHeavyGlimmartBlaster : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackHeavyGlimmartBlaster();
};

} // namespace Cindral::Dungeon::Actions
