#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Starts the exploration in a room: the camera, the objectives, the map pointers and the party
// in that room, then, unless only initialising, the start cinematic check, the exploration view,
// its idle loop and its tutorial. Here: the player's side moves to the room, and the call is noted
// with whether the idle loop would start; the rest comes with the exploration work.
class TaskExploStart : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskExploStart(RoomTile* room, bool initializeOnly) : room(room), initializeOnly(initializeOnly) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<RoomTile> room;
    bool initializeOnly;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
