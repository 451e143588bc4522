#pragma once

#include "tasks/unitturn/TaskINodeSkillableHit.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The hit on any target but a live swarm.
class TaskINodeSkillableHitDefault : public TaskINodeSkillableHit {
public:
    using TaskINodeSkillableHit::TaskINodeSkillableHit;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
