#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}
namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on the targets in a cone. Here: the aiming base's work, and a note when its
// routine starts ("TaskSkillAttackConeAreaTargetsPrepare <skill>"); it chooses no target itself.
// The AI hands it a cone it already searched (SetSearch) and takes the execution from it (GetTask), each noted
// as "<class> SetSearch (x, y, z)" with the aimed point and "<class> GetTask <skill>".
class TaskSkillAttackConeAreaTargetsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackConeAreaTargetsPrepare();
    TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetsPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> coneSearch, const glm::vec3& aimedPoint);
    // A fresh attack execution of the skill with every result of the cone, in the search's
    // order; none when the skill has no attack template.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> GetTask(Data::ISkill* skill);

    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }
    const glm::vec3& GetAimedPoint() const { return aimedPoint; }

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
    glm::vec3 aimedPoint{0.0f};
};

} // namespace Cindral::Dungeon::Attacks::Tasks
