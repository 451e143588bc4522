#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The execution of an attack skill, run by the attack's aiming and by opportunity and counter
// attacks.
class ITaskNodeSkillableSkillAttack : public virtual ITaskNodeSkillable {};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
