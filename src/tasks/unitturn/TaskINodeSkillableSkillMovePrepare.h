#pragma once

#include "blackbox/ITaskRestricted.h"
#include "blackbox/ITaskSubSingle.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The move aiming of a unit's turn, the SKILL sub-task while no other skill is aimed. Here: it
// notes its calls ("TaskINodeSkillableSkillMovePrepare", then " Activate" or " Deactivate") and
// keeps whether a path is selected; the aiming comes with the move work.
class TaskINodeSkillableSkillMovePrepare : public TaskINodeSkillableSkill,
                                           public Blackbox::Tasks::ITaskSubSingle,
                                           public Blackbox::Tasks::ITaskRestricted {
public:
    TaskINodeSkillableSkillMovePrepare() = default;
    explicit TaskINodeSkillableSkillMovePrepare(Entities::INodeSkillable* unit) : TaskINodeSkillableSkill(unit, nullptr) {}

    // A path is chosen and waits for its confirmation.
    bool hasMoveSelected = false;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::SKILL;
    }
    void Activate() override;
    void Deactivate() override;
    bool CanExecute() override { return true; }
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
