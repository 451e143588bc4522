#pragma once

#include "actions/ActionNodeVexilWarriorAttackNerrowShredder.h"

namespace Cindral::Dungeon::Actions {

// The warrior's overloaded shredder: the plain shot; the skill chains the rest.
class ActionNodeVexilWarriorAttackNerrowShredderOverload : public ActionNodeVexilWarriorAttackNerrowShredder {
};

} // namespace Cindral::Dungeon::Actions
