#pragma once

#include "tasks/exploration/TaskExploMissionEndPanel.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// The second content pack's mission won: the success panel waits for the player's continue
// (unless the mission hides it), the mission's success dialog plays, the ambience fades out over
// 4 s and the squad goes back to the hub as SUCCESS, the run recorded (after the pack's last
// mission, to the pack's victory ending).
class TaskDlcSchismarVictory : public TaskExploMissionEndPanel {
public:
    TaskDlcSchismarVictory() = default;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
