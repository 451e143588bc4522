#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids
namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one target that chains on through a cone behind it: the aiming base's
// work; it chooses no target itself. The AI aims through it without input and never starts it:
// Search, SelectTarget, then GetTask. It searches nothing behind the target: the execution
// receives the selected result only.
class TaskSkillAttackSingleTargetChainConeAreaPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillAttackSingleTargetChainConeAreaPrepare();
    TaskSkillAttackSingleTargetChainConeAreaPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetChainConeAreaPrepare() override;

    // The skill's targets from the owner under its default rule, the owner left out.
    void Search();
    // The found result of that unit; none when the search did not find it.
    void SelectTarget(Entities::INodeDestroyable* target);
    // A fresh attack execution of the skill with the selected result added; none when the
    // skill has no attack template.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> GetTask(Data::ISkill* skill);

    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetSelectedTargetInfo() const { return selected; }

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
    std::shared_ptr<Grids::TargetDestroyableInfo> selected;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
