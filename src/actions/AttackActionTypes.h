#pragma once

#include "blackbox/ClassTable.h"

namespace Cindral::Dungeon::Actions {

class IActionINodeAttack;

// The attack action classes a skill asset may name as its attack template.
class AttackActionTypes {
public:
    static const Blackbox::ClassTable<IActionINodeAttack>& Get();
};

} // namespace Cindral::Dungeon::Actions
