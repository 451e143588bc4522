#include "tasks/exploration/TaskMapGoToRoom.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapGoToRoom::Execute()
{
    Blackbox::StandInCalls::Note("TaskMapGoToRoom " + Blackbox::StandInText::Number(gridPosition.x) + " " +
                                 Blackbox::StandInText::Number(gridPosition.y) + (isStart ? " start" : " move"));
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (map && record) record->room = gridPosition;
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
