#pragma once

#include "blackbox/Task.h"
#include "hub/MissionData.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Leaves the mission for the hub with the mission's outcome, saving first when asked. Here: it
// notes the call ("TaskExploGoToStarhold <state> <needSave>"); the return comes with the
// exploration work.
class TaskExploGoToStarhold : public Blackbox::Tasks::Task {
public:
    TaskExploGoToStarhold(Hub::MissionData::MISSION_STATE state, bool needSave) : state(state), needSave(needSave) {}

    Hub::MissionData::MISSION_STATE GetState() const { return state; }
    bool GetNeedSave() const { return needSave; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Hub::MissionData::MISSION_STATE state;
    bool needSave;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
