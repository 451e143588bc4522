#pragma once

#include "framework/Delegates/Event.h"
#include "tasks/exploration/TaskExploMissionEndPanel.h"

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The mission lost: the event in progress ends, the failure panel waits for the player's
// continue (unless the mission hides it), the mission's fail dialog plays, then the campaign's
// defeat ending after its final mission, or the hub as FAILED.
class TaskExploDefeat : public TaskExploMissionEndPanel {
public:
    // Raised once per defeat with the mission and the number of canticles used in it.
    static inline Brasswick::Delegates::Event<std::shared_ptr<Hub::Mission>, int> OnMissionDefeat;

    TaskExploDefeat() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
