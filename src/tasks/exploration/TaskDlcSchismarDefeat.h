#pragma once

#include "tasks/exploration/TaskExploMissionEndPanel.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The second content pack's mission lost: the event in progress ends, the fail panel waits for
// the player's continue (unless the mission hides it), the mission's fail dialog plays, the
// ambience fades out over 4 s and the squad goes back to the hub as FAILED, the run recorded.
// After the pack's last mission the way back still leads to the pack's victory ending.
class TaskDlcSchismarDefeat : public TaskExploMissionEndPanel {
public:
    TaskDlcSchismarDefeat() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
