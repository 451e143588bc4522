/*
 * Answers from the mission DungeonManager holds at the moment of the call, so the result can
 * change between missions.
 */
#include "helpers/SearchDungeonConstraints.h"

#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Config {

bool SearchDungeonConstraints::AwakeningGaugeActive()
{
    const auto& mission = Dungeon::Exploration::DungeonManager::mission;
    return !mission || !mission->disableAwakeningGauge;
}

} // namespace Cindral::Config
