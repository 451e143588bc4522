#pragma once

#include "framework/Delegates/Event.h"
#include "tasks/exploration/TaskExploMissionEndPanel.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The mission victory: the success panel with the mission's text (unless the mission hides it)
// waits for the player's continue; outside the tutorial and the developer tests the first
// victory and a victory without canticles unlock their achievements; the mission's success
// dialog plays; the statistics are told; then the campaign ending after the final story
// mission, or else the way back to the hub with the mission a success.
class TaskExploVictory : public TaskExploMissionEndPanel {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The mission won and the number of canticles used in it.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Mission>, int> OnMissionVictory;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
