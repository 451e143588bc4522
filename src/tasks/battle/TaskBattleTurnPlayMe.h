#pragma once

#include "tasks/battle/TaskBattleTurnPlay.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The turn of a unit the player controls: the room's scripted cinematic for "before playing",
// if it has one, then the camera centres on the unit and its control runs.
class TaskBattleTurnPlayMe : public TaskBattleTurnPlay {
public:
    explicit TaskBattleTurnPlayMe(Entities::INodeControllable* nodeControllable) : nodeControllable(nodeControllable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* nodeControllable;
};

} // namespace Cindral::Dungeon::Battle::Tasks
