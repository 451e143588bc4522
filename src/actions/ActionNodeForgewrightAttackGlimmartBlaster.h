#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Glimmart blaster: a volley, one barrel flash and then one shot per unit or empty cell.
class ActionNodeForgewrightAttackGlimmartBlaster : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackGlimmartBlaster();
};

} // namespace Cindral::Dungeon::Actions
