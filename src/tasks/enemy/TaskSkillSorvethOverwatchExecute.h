#pragma once

#include "platform/routines/Routine.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <glm/vec3.hpp>

#include <unordered_set>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class NodeVexilSorveth;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The sniper goes into overwatch toward the nearest enemy. Paid first; once the timeline is
// empty, the watched point is the farthest cell of that enemy's path to the sniper that its
// neural unmaker covers without a gap (counted from the sniper), the world origin without an
// enemy, the enemy's centre without a path. A sniper without its neural unmaker covers nothing
// (one error names it): it watches toward the cell next to it on the path.
class TaskSkillSorvethOverwatchExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    TaskSkillSorvethOverwatchExecute() = default;
    TaskSkillSorvethOverwatchExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    // The nearest active live enemy by position, stealthed ones skipped; the first of equally
    // near ones; null for none.
    static Entities::INodeDestroyable* NearestEnemy(Entities::NodeVexilSorveth* sniper);
    // Every cell the sniper's neural unmaker reaches from where it stands, in every direction,
    // searched on a copy of its skill asset; empty (one error naming the sniper) without that
    // skill or its targeting rule.
    static std::unordered_set<Grids::GridNode*> RifleReach(Entities::NodeVexilSorveth* sniper);
    // The point the sniper watches, as the overwatch chooses it.
    static glm::vec3 ChooseWatchedPoint(Entities::NodeVexilSorveth* sniper);

    // The overwatch text over the sniper for 1 s, then the sniper watches toward the point.
    static Brasswick::Engine::Routine Overwatch(Blackbox::Tasks::Task& task, Entities::NodeVexilSorveth* sniper, glm::vec3 point);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
