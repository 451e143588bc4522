#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack along a line through its targets: the aiming base's work; it chooses no
// target itself. The AI asks it for the targets toward an end point (GetTargets). The targets are
// every result of the skill's default rule from the owner looking at the end point, the owner
// left out, in the search's order.
class TaskSkillAttackLineThroughtTargetsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    using TargetInfos = std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>;

    TaskSkillAttackLineThroughtTargetsPrepare();
    TaskSkillAttackLineThroughtTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackLineThroughtTargetsPrepare() override;

    void GetTargets(const glm::vec3& endPoint);
    // The results the last GetTargets found.
    const TargetInfos& GetTargetInfos() const { return targetInfos; }

private:
    TargetInfos targetInfos;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
