#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeControllable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the cleanse: the buff holders of the owner's side the skill may cleanse (the
// owner among them), fixed when the aim starts, marked; a click on one shows what it will lose
// and the validate button, a click on any other unit is refused; validation cleanses the shown
// one. It runs no skill end: the execution does.
class TaskSkillCleansePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillCleansePrepare() = default;
    TaskSkillCleansePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
    ~TaskSkillCleansePrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    void OnSelected(Entities::INodeControllable* node);
    void OnHovered(Entities::INodeBuffable* node);
    // With nothing shown (after a cancel) it is refused and starts nothing.
    void Validate();

    Entities::INodeBuffable* GetLastNodeHovered() const { return lastNodeHovered; }
    Entities::INodeBuffable* GetSelectedTarget() const { return selectedTarget; }
    const std::vector<Entities::INodeBuffable*>& GetTargets() const { return targets; }

private:
    bool IsTarget(const Entities::INodeBuffable* node) const;
    void Subscribe(bool add);

    Entities::INodeBuffable* lastNodeHovered = nullptr;
    Entities::INodeBuffable* selectedTarget = nullptr;
    std::vector<Entities::INodeBuffable*> targets;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
