#pragma once

#include "tasks/unitturn/ITaskNodeSkillable.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The execution of a skill once it is confirmed.
class ITaskNodeSkillableExecute : public virtual ITaskNodeSkillable {};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
