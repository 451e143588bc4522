#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the flesh protocols: every drudge and Brulgoth in the battle highlighted, of any
// side. Nothing to pick: the skill bar's execute command runs the execution.
class TaskSkillFleshProtocolsPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    TaskSkillFleshProtocolsPrepare() = default;
    TaskSkillFleshProtocolsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}

    void Activate() override;
    void Deactivate() override;
    void ShowUI();
    // Takes the highlight off the units found now, which may differ from those shown.
    void HideUI();
};

} // namespace Cindral::Dungeon::Abilities::Tasks
