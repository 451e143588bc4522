#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The aiming phase of a skill: where or at whom the player uses it.
class ITaskNodeSkillablePrepare : public virtual ITaskNodeSkillable {};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
