#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// An attack on every target of an area, with the search that found them. Here: the attack
// base's frame around a strike that only notes itself ("<class> StartAttack <n> targets"), with
// no projectile and no hit.
class TaskSkillAttackConeAreaTargetMultiProjectilesExecute
    : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    TaskSkillAttackConeAreaTargetMultiProjectilesExecute();
    TaskSkillAttackConeAreaTargetMultiProjectilesExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackConeAreaTargetMultiProjectilesExecute() override;

    void SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> value);
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }

protected:
    Brasswick::Engine::Routine StartAttack() override;

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
