#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Starts the exploration in a room: the camera bounds, the objectives, every room tile back to
// unrevealed, a map pointer for each of the first kMaxPointers commanders (troops get none),
// the camera over the room, the party in it and the event indicator; then, unless only
// initialising (a save made in a battle), the start cinematic, the exploration view, its idle
// loop and its tutorial. Without a room or a map it logs an error and starts nothing.
class TaskExploStart : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    static constexpr int kMaxPointers = 4;

    TaskExploStart(RoomTile* room, bool initializeOnly) : room(room), initializeOnly(initializeOnly) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<RoomTile> room;
    bool initializeOnly;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
