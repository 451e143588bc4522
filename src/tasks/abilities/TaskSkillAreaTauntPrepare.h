#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffAggro;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim both area taunts share: the cells of the skill's reach lit in the enemy colour, the
// armour the taunt will give shown over the owner, and the enemies the rule finds marked.
// Nothing to pick: the skill bar's execute command runs the execution.
class TaskSkillAreaTauntPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                  public Blackbox::Tasks::ITaskInitializable {
public:
    ~TaskSkillAreaTauntPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUI();
    void HideUI();

    // The search of the skill's default rule from the owner; null before the initialisation.
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }
    // The taunt previewed; null before the initialisation or for a skill without one.
    const std::shared_ptr<Data::BuffAggro>& GetBuff() const { return buff; }

protected:
    TaskSkillAreaTauntPrepare();
    TaskSkillAreaTauntPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
    std::shared_ptr<Data::BuffAggro> buff;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
