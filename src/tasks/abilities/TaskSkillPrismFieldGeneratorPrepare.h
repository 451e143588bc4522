#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the prism field generator: the reach of the field shown around the owner, as a
// disc and as its cells. Nothing to pick: the skill bar's execute command runs the execution.
class TaskSkillPrismFieldGeneratorPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                            public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillPrismFieldGeneratorPrepare();
    TaskSkillPrismFieldGeneratorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillPrismFieldGeneratorPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUI();
    void HideUI();

    // The search of the skill's default rule around the owner; null before the initialisation
    // or without a rule.
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }

private:
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
