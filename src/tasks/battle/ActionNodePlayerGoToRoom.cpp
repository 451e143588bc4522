/*
 * Moves a side to a room position and records the visit, using the same roomPosition for both
 * effects and for the tile step.
 */
#include "tasks/battle/ActionNodePlayerGoToRoom.h"

#include "gameeffects/GameEffectNodePlayerSetRoom.h"
#include "gameeffects/GameEffectNodePlayerVisitRoom.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "timelines/StepRoomTileShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodePlayerGoToRoom::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerSetRoom>(item, roomPosition));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerVisitRoom>(item, roomPosition));
}

void ActionNodePlayerGoToRoom::ManageSteps()
{
    // Ordinary moves stop here; only an action built with isStart queues the tile's reveal.
    if (!isStart) return;
    Exploration::Map* map = Exploration::DungeonManager::map.get();
    // The room is resolved while queuing. Without a map the step is still queued, with a null
    // room.
    AppendStep(std::make_shared<Timelines::StepRoomTileShow>(map ? map->GetRoom(roomPosition.x, roomPosition.y) : nullptr));
}

} // namespace Cindral::Dungeon::Battle::Actions
