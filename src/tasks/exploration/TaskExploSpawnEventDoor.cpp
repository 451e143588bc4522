/*
 * Adds the door's own set-up to the common spawn. The base Execute calls AddEvent, which makes the
 * door and fills the weak reference, and the override then links the rooms.
 */
#include "tasks/exploration/TaskExploSpawnEventDoor.h"

#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploSpawnEventDoor::TaskExploSpawnEventDoor(Map* map, std::shared_ptr<DungeonEvent> dungeonEvent,
                                                 glm::vec2 roomPosition, glm::vec2 position, glm::vec2 room1,
                                                 glm::vec2 room2)
    : TaskExploSpawnEvent<Entities::INodeDungeonEventDoor>(map, std::move(dungeonEvent), roomPosition),
      position(position), room1(room1), room2(room2)
{
}

Brasswick::Engine::Routine TaskExploSpawnEventDoor::Execute()
{
    co_yield TaskExploSpawnEvent<Entities::INodeDungeonEventDoor>::Execute();
    // The node pointer stays set even if its object is destroyed during the base task's frames, so
    // the weak reference is what tells whether Setup may be called.
    if (nodeDungeonEvent && spawned.Get()) nodeDungeonEvent->Setup(room1, room2);
}

Entities::INodeDungeonEventDoor* TaskExploSpawnEventDoor::AddEvent()
{
    Entities::INodeDungeonEventDoor* door = map ? map->AddEventDoor(dungeonEvent, roomPosition, position) : nullptr;
    // Taken at creation, before the base task yields its first frame.
    if (door) spawned = Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>(door->GetSceneObject());
    return door;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
