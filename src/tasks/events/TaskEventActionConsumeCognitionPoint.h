#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Spends that many of the player's cognition points for an event (never below 0).
class TaskEventActionConsumeCognitionPoint : public Blackbox::Tasks::Task {
public:
    explicit TaskEventActionConsumeCognitionPoint(int pointSpent) : pointSpent(pointSpent) {}

    int pointSpent;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
