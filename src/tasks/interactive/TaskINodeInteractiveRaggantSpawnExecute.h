#pragma once

#include "entities/NodeRaggantSpawn.h"
#include "tasks/interactive/TaskINodeInteractive.h"

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A Raggant spawn point releases a unit of the mission's spawn-point deployments: spawned 10 below
// the point, turned at once toward the spawn cell ahead, shown climbing up to the point with its
// spawn sound, placed on the spawn cell, refreshed and added to the turn order. All on the task's
// lane. Without a unit nothing is released; the execution still counts.
class TaskINodeInteractiveRaggantSpawnExecute : public TaskINodeInteractive<Entities::NodeRaggantSpawn> {
public:
    static constexpr float DEPTH = 10.0f;
    static constexpr float CLIMB_SPEED = 4.0f;
    static constexpr float NAME_WAIT = 1.0f;
    static constexpr int SPAWN_SOUNDS = 4;

    // Which spawn sound the next Raggant released plays; every trigger-all starts it again at 0,
    // so within one only the first four released play one.
    static inline int nbSpawnIndex = 0;

    // The walking cell under the point's spawn anchor; null without one.
    static Grids::GridNode* GetSpawnGridNode(const Entities::NodeRaggantSpawn* point);
    // While that cell is walkable.
    static bool CanExecute(Entities::INodeInteractive* object);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // A Raggant plays the sound pair of the counter (event, then its reverb) and moves it on;
    // another unit, or a counter past the fourth, plays none.
    void PlaySpawnSound(Entities::INode* unit);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
