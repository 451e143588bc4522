#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Brazimor combustor: a single shot.
class ActionNodeForgewrightAttackBrazimorCombustor : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackBrazimorCombustor();
};

} // namespace Cindral::Dungeon::Actions
