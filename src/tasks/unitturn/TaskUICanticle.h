#pragma once

#include "tasks/unitturn/TaskUIStandIn.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The prayer-power button of a unit's turn.
// Here: it notes its calls; its rules come with the turn interface work.
class TaskUICanticle : public TaskUIStandIn {
public:
    explicit TaskUICanticle(Entities::INodeControllable* unit) : TaskUIStandIn(unit, "TaskUICanticle") {}
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
