#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include <string>

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Pays for one use of a skill, in this order: the use counted (with one more action for an
// ACTION skill of a unit), the cognition points spent from the owner's side, the skill's item
// used. In a test room with infinite turns the player's units keep their uses and items but
// still spend points.
class TaskINodeSkillableSkillUse : public TaskINodeSkillableSkill {
public:
    TaskINodeSkillableSkillUse(Entities::INodeSkillable* owner, Data::ISkill* skill, int nbUseInTurn, int nbUseTotal,
                               int tacticalPoint, bool displayVfxSpendTacticalPoint, bool useSkill, float nbUse,
                               bool useEquipment, int nbUseEquipment);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    std::string AddToStringInfo() const override;
    virtual Brasswick::Engine::Routine UseSkill();
    virtual Brasswick::Engine::Routine UseEquipment();

private:
    float nbUse;
    int nbUseInTurn;
    int nbUseTotal;
    int tacticalPoint;
    bool displayVfxSpendTacticalPoint;
    bool useSkill;
    bool useEquipment;
    int nbUseEquipment;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
