#pragma once

#include "entities/INodeDungeonEventDoor.h"
#include "tasks/exploration/TaskExploSpawnEvent.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Spawns a road's door event object at the door position of its room, then tells it the room
// it is used from and the room it leads to. Door events count their names apart from room
// events.
class TaskExploSpawnEventDoor : public TaskExploSpawnEvent<Entities::INodeDungeonEventDoor> {
public:
    TaskExploSpawnEventDoor(Map* map, std::shared_ptr<DungeonEvent> dungeonEvent, glm::vec2 roomPosition,
                            glm::vec2 position, glm::vec2 room1, glm::vec2 room2);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    Entities::INodeDungeonEventDoor* AddEvent() override;

private:
    glm::vec2 position{0.0f};
    glm::vec2 room1{0.0f};
    glm::vec2 room2{0.0f};
    // The spawned object, held weakly: a node whose object went meanwhile is not set up.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> spawned;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
