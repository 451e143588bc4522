#pragma once

#include "ai/NodeRef.h"
#include "tasks/battle/TaskBattleTurnPlay.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The turn of a unit under AI control: after one frame, and once what the default lane held
// has played, the unit's behaviour tree runs; the tree ends the turn itself. A unit without a
// tree to run has its turn ended at once, and so has one whose tree fails, each with an error
// naming the unit.
class TaskBattleTurnPlayAi : public TaskBattleTurnPlay {
public:
    explicit TaskBattleTurnPlayAi(Entities::INodeControllable* unit);
    ~TaskBattleTurnPlayAi() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // The unit may be gone after the frame waited.
    AI::NodeRef<Entities::INodeControllable> unit;
};

} // namespace Cindral::Dungeon::Battle::Tasks
