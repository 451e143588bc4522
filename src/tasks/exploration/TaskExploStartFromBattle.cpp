#include "tasks/exploration/TaskExploStartFromBattle.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/BattleData.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploStartFromBattle::TaskExploStartFromBattle(std::shared_ptr<BattleData> battleData) : battleData(std::move(battleData)) {}

TaskExploStartFromBattle::~TaskExploStartFromBattle() = default;

Brasswick::Engine::Routine TaskExploStartFromBattle::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploStartFromBattle " +
                                 (battleData ? std::to_string(static_cast<int>(battleData->state)) : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
