#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of an ability that acts on one unit picked from a list the aim marks (the heal and
// the cleanse): a click on a listed unit shows what it will get and the validate button, a
// click on any other unit is refused; validation starts the execution on the shown one, and
// with nothing shown (after a cancel) it is refused and starts nothing. The list is filled by
// the ability's Initialize; `Unit` is the capability the ability acts through.
template <class Unit>
class TaskSkillUnitListPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                 public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillUnitListPrepare() = default;
    TaskSkillUnitListPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}
    ~TaskSkillUnitListPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    void OnSelected(Entities::INodeControllable* node);
    void OnHovered(Unit* node);
    void Validate();

    Unit* GetLastNodeHovered() const { return lastNodeHovered; }
    Unit* GetSelectedTarget() const { return selectedTarget; }
    const std::vector<Unit*>& GetTargets() const { return targets; }

protected:
    // What the unit will get, shown over it with its select marker.
    virtual void ShowPreview(Unit* node) = 0;
    virtual void StartExecution(Unit* target) = 0;

    std::vector<Unit*> targets;
    Unit* selectedTarget = nullptr;

private:
    bool IsTarget(const Unit* node) const;
    void Subscribe(bool add);

    Unit* lastNodeHovered = nullptr;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
