#pragma once

#include "tasks/abilities/TaskSkillUnitListPrepare.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the cleanse: the buff holders of the owner's side the skill may cleanse (the
// owner among them), fixed when the aim starts, marked; what the picked one will lose is shown
// over it. It runs no skill end: the execution does.
class TaskSkillCleansePrepare : public TaskSkillUnitListPrepare<Entities::INodeBuffable> {
public:
    TaskSkillCleansePrepare() = default;
    TaskSkillCleansePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillUnitListPrepare(owner, skill) {}

    Brasswick::Engine::Routine Initialize() override;

protected:
    void ShowPreview(Entities::INodeBuffable* node) override;
    void StartExecution(Entities::INodeBuffable* target) override;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
