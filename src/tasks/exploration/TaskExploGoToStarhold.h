#pragma once

#include "blackbox/Task.h"
#include "hub/MissionData.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Leaves the mission for the hub with the mission's outcome: the return sound, the run record
// written into the campaign's current deployment when asked (Save), the music faded out, then
// the loading screen to the hub, or to the second pack's victory ending after its last mission.
class TaskExploGoToStarhold : public Blackbox::Tasks::Task {
public:
    static constexpr const char* SOUND_RETURN = "event:/UI/M_UI_Bouton_Return_to_Starhold";

    TaskExploGoToStarhold(Hub::MissionData::MISSION_STATE state, bool needSave) : state(state), needSave(needSave) {}

    Hub::MissionData::MISSION_STATE GetState() const { return state; }
    bool GetNeedSave() const { return needSave; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Writes the run into the campaign's current deployment (earnings, state, statistics, the
    // commanders' and troops' results, the gauge) and drops the save's mission and battle
    // records. Nothing without needSave, in a developer test start, or with no current
    // deployment (a warning).
    void Save();

private:
    Hub::MissionData::MISSION_STATE state;
    bool needSave;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
