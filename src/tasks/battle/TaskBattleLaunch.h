#pragma once

#include "blackbox/Task.h"
#include "blackbox/TimelineConfig.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class IEquipment;
}
namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Turns the room the squad has just entered into a battlefield and hands over to the
// deployment: the camera and the room are initialised, the enemies above the alarm and the
// event's kill targets go, the commanders' drones come, the room is set up with its grids and
// items, the enemies spawn, the interactive objects are readied and the grids scanned; then
// (OnEnded) the squad is placed, the turn order built, the battle shown, the opening cinematic
// played and the room entered, up to the deployment.
class TaskBattleLaunch : public Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Handed to the room set-up: nothing before the items are readied; before they are
    // activated, the squad and its drones change into the battle room.
    static void OnBeforeActivate() {}
    void OnActivate();

private:
    // Spawns the drone that the equipment launches at the commander, every step on the lane.
    Brasswick::Engine::Routine SpawnOrbdrone(std::shared_ptr<Data::IEquipment> equipment,
                                             Entities::NodeForgewright* commander,
                                             Blackbox::Timelines::TimelineConfig::LAYER lane);
    Brasswick::Engine::Routine OnEnded();
};

} // namespace Cindral::Dungeon::Battle::Tasks
