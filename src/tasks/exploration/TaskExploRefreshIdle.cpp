/*
 * Brings the exploration back to rest, or back into the event in progress. Execute branches on
 * DungeonManager::dungeonEvent: when it is null, the current room's events are offered to
 * TriggerEvent in turn and Rest runs only if none fired; otherwise pending victory actions run
 * first, then the event's dialog is reopened or the event is cancelled. The eventTriggered flag
 * links Execute and TriggerEvent, and it is cleared at the start of each run.
 */
#include "tasks/exploration/TaskExploRefreshIdle.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchINodeDungeonEventConstraints.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "saves/TaskSaveGame.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/exploration/TaskExploEventDialog.h"
#include "tasks/exploration/TaskExploIdle.h"
#include "tasks/exploration/TaskExploRefreshRooms.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"
#include "tasks/exploration/TaskINodeDungeonEventCancel.h"
#include "tasks/exploration/TaskINodeDungeonEventTrigger.h"

#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

bool Ironman()
{
    // A missing save, campaign or settings object counts as not ironman, so no autosave is made
    // then.
    const Saves::SaveState* save = Saves::SaveManager::Get();
    return save && save->dataStarhold && save->dataStarhold->settings && save->dataStarhold->settings->IronmanMod();
}


} // namespace

Brasswick::Engine::Routine TaskExploRefreshIdle::Execute()
{
    if (Ironman()) Saves::TaskSaveGame::Autosave();
    eventTriggered = false;
    RoomTile* room = DungeonManager::GetCindralRoomTile();

    Entities::INodeDungeonEvent* event = DungeonManager::dungeonEvent;
    if (!event) {
        // Copied: an event's trigger may change the room's list.
        const auto data = room ? room->GetRoomTileData() : nullptr;
        const std::vector<Entities::INodeDungeonEvent*> events = data ? data->nodeEvents : std::vector<Entities::INodeDungeonEvent*>{};
        // Each event is offered, but TriggerEvent passes over the rest once one has fired. With
        // three events of which the second and third can auto-execute, only the second runs.
        for (Entities::INodeDungeonEvent* each : events) co_yield TriggerEvent(each);
        // A fired event has taken over the flow, so starting an idle here as well would run beside
        // it.
        if (eventTriggered) co_return;
        co_yield Rest();
        co_return;
    }

    bool victoryPaid = false;
    if (DungeonManager::dungeonEventActionVictory) {
        // Handed over once: a cancel or a reload must not pay them again.
        auto actions = std::move(*DungeonManager::dungeonEventActionVictory);
        // Moving the list out leaves the holder itself still set, so without this reset the test
        // above would succeed again on the next run. It comes before the yield because the actions
        // may lead back here.
        DungeonManager::dungeonEventActionVictory.reset();
        auto trigger = std::make_shared<TaskINodeDungeonEventActionTrigger>(event, std::move(actions), true, false);
        trigger->SetIsFightVictoryAction(true);
        co_yield Execute(trigger);
        victoryPaid = true;
    }
    // The victory actions can end or replace the event. The local pointer is then stale and must
    // not be used, not even to read its dialog.
    if (DungeonManager::dungeonEvent != event) co_return;
    if (event->GetEventDialog()) {
        // The third argument is false when victory actions were run just above, and true when the
        // dialog is simply reopened.
        co_yield Execute(std::make_shared<TaskExploEventDialog>(event, true, !victoryPaid, false));
        co_return;
    }
    // Nothing would listen to the player: the event goes back to its start and is cancelled,
    // which brings the squad back to rest.
    const auto dungeonEvent = event->GetDungeonEvent();
    Brasswick::Engine::Log::Error("[TaskExploRefreshIdle] the event " +
                                  (dungeonEvent ? dungeonEvent->name : std::string("(none)")) +
                                  " is in progress with no dialog; it is put back on its start dialog and cancelled");
    if (dungeonEvent) event->SetEventDialog(dungeonEvent->startDialog);
    // The cancel ends the event and comes back here to rest.
    co_yield Execute(std::make_shared<TaskINodeDungeonEventCancel>(event));
}

Brasswick::Engine::Routine TaskExploRefreshIdle::TriggerEvent(Entities::INodeDungeonEvent* event)
{
    // The flag is set before the trigger task is yielded, so it already holds while that task
    // runs. A null event, or one whose constraints refuse, leaves it unset and the next event gets
    // its chance.
    if (eventTriggered || !event || !Config::SearchINodeDungeonEventConstraints::CanAutoExecute(event)) co_return;
    eventTriggered = true;
    co_yield Execute(std::make_shared<TaskINodeDungeonEventTrigger>(event));
}

// The idle task comes last, so the cinematic check and the icon refresh are over before the
// exploration idles.
Brasswick::Engine::Routine TaskExploRefreshIdle::Rest()
{
    co_yield Execute(std::make_shared<TaskCinematicCheck>(DungeonManager::cinematic.Get(), Interactive::Cinematic::TRIGGERS::DUNGEON_IDLE));
    co_yield Execute(std::make_shared<TaskExploRefreshRooms>(DungeonManager::map.get()));
    co_yield Execute(std::make_shared<TaskExploIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
