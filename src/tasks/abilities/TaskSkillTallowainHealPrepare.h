#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the Tallowain heal: the wounded active units of the owner's side (the owner among
// them) marked; a click on one shows the heal over it and the validate button, a click on any
// other unit is refused; validation heals the shown one. It runs no skill end: the execution
// does.
class TaskSkillTallowainHealPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                      public Blackbox::Tasks::ITaskInitializable {
public:
    static constexpr int HEAL_VALUE = 3;

    TaskSkillTallowainHealPrepare() = default;
    TaskSkillTallowainHealPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
    ~TaskSkillTallowainHealPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    void OnSelected(Entities::INodeControllable* node);
    void OnHovered(Entities::INodeDestroyable* node);
    // With nothing shown (after a cancel) it is refused and starts nothing.
    void Validate();

    Entities::INodeDestroyable* GetLastNodeHovered() const { return lastNodeHovered; }
    Entities::INodeDestroyable* GetSelectedTarget() const { return selectedTarget; }
    const std::vector<Entities::INodeDestroyable*>& GetTargets() const { return targets; }
    int GetHealValue() const { return healValue; }

private:
    bool IsTarget(const Entities::INodeDestroyable* node) const;
    void ShowTarget(Entities::INodeDestroyable* node);
    void Subscribe(bool add);

    Entities::INodeDestroyable* lastNodeHovered = nullptr;
    Entities::INodeDestroyable* selectedTarget = nullptr;
    std::vector<Entities::INodeDestroyable*> targets;
    int healValue = HEAL_VALUE;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
