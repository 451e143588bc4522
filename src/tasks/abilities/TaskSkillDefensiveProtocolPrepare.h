#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/ArmorGainText.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the defensive protocol: the owner marked with the two armour gains it will take.
// Nothing to pick: the skill bar's execute command runs the execution.
class TaskSkillDefensiveProtocolPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                          public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillDefensiveProtocolPrepare() = default;
    TaskSkillDefensiveProtocolPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
        : TaskINodeSkillableSkillPrepare(owner, skill)
    {
    }

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUi();
    void HideUi();

    const ArmorGainText& GetGains() const { return gains; }

private:
    ArmorGainText gains;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
