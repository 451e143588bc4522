/*
 * Supplies the list-running base task with the objects to take and with an effect to apply to an
 * object before it executes.
 */
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll.h"

#include "gameeffects/GameEffectINodeInteractiveExecuteWhenEnterRoom.h"
#include "helpers/SearchINodeInteractiveFactory.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

std::vector<Entities::INodeInteractive*> TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll::GetNodeInteractives()
{
    // The flag decides, not the list's size: a given list that is empty stays empty and does not
    // fall back to the search.
    if (listGiven) return TaskINodeInteractiveExecuteCustoms::GetNodeInteractives();
    return Config::SearchINodeInteractiveFactory::GetAllActivableAtEnterRoom();
}

Brasswick::Engine::Routine TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll::BeforeExecute(Entities::INodeInteractive* object)
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveExecuteWhenEnterRoom>(object));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
