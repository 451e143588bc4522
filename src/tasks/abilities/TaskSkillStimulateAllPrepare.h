#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/StimulateGains.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <vector>

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of stimulating every commander of the side: each marked with its gains, from the
// commanders found at initialisation. Nothing to pick: the skill bar's execute command runs the
// execution, which searches the commanders again.
class TaskSkillStimulateAllPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                     public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillStimulateAllPrepare() = default;
    TaskSkillStimulateAllPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillPrepare(owner, skill) {}

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUi();
    void HideUi();

    const std::vector<Entities::INodeControllable*>& GetTargets() const { return targets; }
    const StimulateGains& GetGains() const { return gains; }

private:
    std::vector<Entities::INodeControllable*> targets;
    StimulateGains gains;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
