#pragma once

#include "tasks/unitturn/TaskUIStandIn.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The skill bar of a unit's turn: clicks on its skills start their aiming.
// Here: it notes its calls; its rules come with the turn interface work.
class TaskINodeControllableUiSkillCore : public TaskUIStandIn {
public:
    explicit TaskINodeControllableUiSkillCore(Entities::INodeControllable* unit) : TaskUIStandIn(unit, "TaskINodeControllableUiSkillCore") {}
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
