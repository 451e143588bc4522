#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the Kyrathi restoration protocol: only the owner marked with the heal it will
// get. Nothing to pick: the skill bar's execute command runs the execution.
class TaskSkillKyrathiRestorationProtocolPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                                   public Blackbox::Tasks::ITaskInitializable {
public:
    static constexpr int HEAL_VALUE = 3;

    TaskSkillKyrathiRestorationProtocolPrepare() = default;
    TaskSkillKyrathiRestorationProtocolPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;

    int GetHealValue() const { return healValue; }

private:
    int healValue = HEAL_VALUE;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
