#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Skips the tutorial from the pause window: reports it to the platform's analytics as
// "tutorial_1", marks it skipped in the campaign, empties the current deployment and returns to
// the hub with a failed mission, saving. Outside a campaign the campaign steps are left out.
class TaskSkipTutorial : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
