#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Refills the battle room's cognition pickups, shown or at once. Here: it notes
// "TaskBattleRefillTacticalPoint instant <0|1>"; the refill comes with the battle's leave and
// refill work.
class TaskBattleRefillTacticalPoint : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleRefillTacticalPoint(bool instant) : instant(instant) {}

    bool IsInstant() const { return instant; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool instant;
};

} // namespace Cindral::Dungeon::Battle::Tasks
