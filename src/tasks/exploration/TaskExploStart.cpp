#include "tasks/exploration/TaskExploStart.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomTile.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploStart::Execute()
{
    RoomTile* tile = room.Get();
    const glm::vec2 position = tile ? tile->GetPosition() : glm::vec2(0.0f);
    Blackbox::StandInCalls::Note("TaskExploStart " +
                                 (tile ? Blackbox::StandInText::Number(position.x) + " " + Blackbox::StandInText::Number(position.y)
                                       : std::string("(none)")) +
                                 (initializeOnly ? " initializeOnly" : " idle"));
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (tile && record) record->room = position;
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
