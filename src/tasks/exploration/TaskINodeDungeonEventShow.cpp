/*
 * Queues the show step for the node's object, yields to the show task the node supplies, then
 * turns its trigger on or off. Both the scale given to that show task and the choice of trigger
 * steps depend on whether the side's current room is the node's room.
 */
#include "tasks/exploration/TaskINodeDungeonEventShow.h"

#include "blackbox/StepGameObjectShow.h"
#include "entities/INodeDungeonEventDoor.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchINodeDungeonEventConstraints.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepRoomTileEventTriggerHide.h"
#include "timelines/StepRoomTileEventTriggerShow.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"
#include "timelines/StepUIDungeonEventTriggerInteractable.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventShow::Execute()
{
    if (!item) co_return;
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(item->GetSceneObject()));

    const auto* side = DungeonManager::GetCindral();
    // With no side or no record the node counts as lying in another room: it gets 0.5 and its
    // trigger is hidden.
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    const bool inCurrentRoom = record && record->room == item->GetRoom();
    if (auto show = item->GetTaskShow(inCurrentRoom ? 1.0f : 0.5f)) co_yield Task::Execute(std::move(show));

    auto* door = dynamic_cast<Entities::INodeDungeonEventDoor*>(item);
    // The else branch also serves a node in the current room that fails CanExecute.
    if (inCurrentRoom && Config::SearchINodeDungeonEventConstraints::CanExecute(item)) {
        if (door) AppendStep(std::make_shared<Timelines::StepRoomTileEventTriggerShow>(door));
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerInteractable>(item, true));
    } else {
        if (door) AppendStep(std::make_shared<Timelines::StepRoomTileEventTriggerHide>(door));
        AppendStep(std::make_shared<Timelines::StepUIDungeonEventTriggerHide>(item));
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
