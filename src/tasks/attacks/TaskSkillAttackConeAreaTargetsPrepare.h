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

// The aiming of an attack on the targets in a cone: the aiming base's work; it chooses no target
// itself. The AI hands it a cone it already searched, with the aimed point (SetSearch), and takes
// the execution from it (GetTask).
class TaskSkillAttackConeAreaTargetsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackConeAreaTargetsPrepare();
    TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetsPrepare() override;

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
