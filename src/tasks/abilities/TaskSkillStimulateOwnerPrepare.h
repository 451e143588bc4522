#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/StimulateGains.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of stimulating oneself: the owner marked with its gains. Nothing to pick: the skill
// bar's execute command runs the execution.
class TaskSkillStimulateOwnerPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                       public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillStimulateOwnerPrepare() = default;
    TaskSkillStimulateOwnerPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUi();
    void HideUi();

    const StimulateGains& GetGains() const { return gains; }

private:
    StimulateGains gains;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
