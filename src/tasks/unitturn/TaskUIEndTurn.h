#pragma once

#include "tasks/unitturn/TaskUIStandIn.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The end-turn and delay buttons of a unit's turn.
// Here: it notes its calls; its rules come with the turn interface work.
class TaskUIEndTurn : public TaskUIStandIn {
public:
    explicit TaskUIEndTurn(Entities::INodeControllable* unit) : TaskUIStandIn(unit, "TaskUIEndTurn") {}
    // Brings the buttons up to date after the overlay closes; nothing to bring up to date yet.
    void Refresh() {}
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
