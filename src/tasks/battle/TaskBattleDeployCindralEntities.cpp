#include "tasks/battle/TaskBattleDeployCindralEntities.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodePlayable.h"
#include "helpers/NodeName.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleDeployCindralEntities& TaskBattleDeployCindralEntities::OverrideAvailableGridNodes(Cells cells)
{
    availableGridNodes = std::move(cells);
    overridden = true;
    return *this;
}

Brasswick::Engine::Routine TaskBattleDeployCindralEntities::Execute()
{
    std::string note = "TaskBattleDeployCindralEntities";
    for (Entities::INodePlayable* unit : units) note += " " + Config::NodeName::Of(unit);
    if (reinforcement) note += " reinforcement";
    if (overridden) note += " cells " + std::to_string(availableGridNodes.size());
    Blackbox::StandInCalls::Note(note);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
