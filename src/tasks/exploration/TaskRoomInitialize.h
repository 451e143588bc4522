#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Initialises a battle room once its scene has loaded: its template object, its default entity
// container and each of its quick-metal objects (inactive ones included), then brings every
// active node into play except the player's own units, which came into play at the mission
// start; ends a frame later. A room gone by then is left alone.
class TaskRoomInitialize : public Blackbox::Tasks::Task {
public:
    explicit TaskRoomInitialize(Room* room) : room(room) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Room> room;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
