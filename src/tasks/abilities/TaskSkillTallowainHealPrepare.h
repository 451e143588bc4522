#pragma once

#include "tasks/abilities/TaskSkillUnitListPrepare.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the Tallowain heal: the wounded active units of the owner's side (the owner among
// them) marked; the heal is shown over the picked one. It runs no skill end: the execution
// does.
class TaskSkillTallowainHealPrepare : public TaskSkillUnitListPrepare<Entities::INodeDestroyable> {
public:
    static constexpr int HEAL_VALUE = 3;

    TaskSkillTallowainHealPrepare() = default;
    TaskSkillTallowainHealPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillUnitListPrepare(owner, skill) {}

    Brasswick::Engine::Routine Initialize() override;

    int GetHealValue() const { return healValue; }

protected:
    void ShowPreview(Entities::INodeDestroyable* node) override;
    void StartExecution(Entities::INodeDestroyable* target) override;

private:
    int healValue = HEAL_VALUE;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
