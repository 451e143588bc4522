#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeVexilSorveth;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The sniper's escape: it dissolves, takes shape again on a random walkable cell 8 to 16 units
// from its centre that touches no enemy's outline, and goes into overwatch from there. Without
// such a cell it only goes into overwatch where it stands. Its own skill is not paid: the
// overwatch it ends with pays the sniper's overwatch skill.
class TaskSkillSorvethBlinkShiftingExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    static constexpr float MIN_DISTANCE = 8.0f;
    static constexpr float MAX_DISTANCE = 16.0f;

    TaskSkillSorvethBlinkShiftingExecute() = default;
    TaskSkillSorvethBlinkShiftingExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // The cells the sniper may land on, in grid order.
    static std::vector<Grids::GridNode*> Candidates(Entities::NodeVexilSorveth* sniper);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
