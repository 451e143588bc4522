#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Talvic flamer: a sweep; the weapon's animation plays here, the flame is its skill's.
class ActionNodeForgewrightAttackTalvicFlamer : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackTalvicFlamer();
};

} // namespace Cindral::Dungeon::Actions
