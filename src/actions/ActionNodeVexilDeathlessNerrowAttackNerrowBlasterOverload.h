#pragma once

#include "actions/ActionNodeVexilDeathlessNerrowAttackNerrowBlaster.h"

namespace Cindral::Dungeon::Actions {

// The deathless warrior's overloaded blaster: the plain shot; the skill chains the rest.
class ActionNodeVexilDeathlessNerrowAttackNerrowBlasterOverload : public ActionNodeVexilDeathlessNerrowAttackNerrowBlaster {
};

} // namespace Cindral::Dungeon::Actions
