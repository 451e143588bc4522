#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Scathril ray: a beam along the line, fired loaded in either hand; each hit flies from the
// attacker's centre to its target.
class ActionNodeForgewrightAttackScathrilRay : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackScathrilRay();
};

} // namespace Cindral::Dungeon::Actions
