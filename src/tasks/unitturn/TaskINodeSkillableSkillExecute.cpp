/*
 * Runs the common frame of a skill execution: buffs first, then the payment through a yielded use
 * task, then a refresh step for the turn list. The payment values come from virtual getters that
 * MakeUseTask collects, so a derived class changes the price by overriding a getter, not the
 * routine. Whether the task is also an attack is found by casting the object itself, and that
 * result steers both the early exit and the multi-task case.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include "data/BuffContainer.h"
#include "data/BuffMultiTask.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillData.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillUse.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

using TASK_ATTACK_TYPE = ITaskNodeSkillableSkillAttack::TASK_ATTACK_TYPE;

Brasswick::Engine::Routine TaskINodeSkillableSkillExecute::Execute()
{
    co_yield ApplyBuffs();

    // A side cast on the running object: null for an execution that is not an attack, which then
    // goes straight on to the payment.
    const auto* attack = dynamic_cast<const ITaskNodeSkillableSkillAttack*>(this);
    if (attack) {
        const TASK_ATTACK_TYPE type = attack->GetAttackType();
        if (type == TASK_ATTACK_TYPE::SPECIAL || type == TASK_ATTACK_TYPE::OPPORTUNITY ||
            type == TASK_ATTACK_TYPE::COUNTER_ATTACK) {
            // Leaves with the buffs already on, and without the turn list refresh either.
            co_return;
        }
    }

    bool useSkill = true;
    const bool useEquipment = true;
    int nbUseEquipment = 1;
    const Data::ISkill* played = GetSkill();
    if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(item); buffable && attack && played) {
        const Data::BuffContainer* buffs = buffable->FindBuffs();
        const auto multiTask = buffs ? buffs->Get<Data::BuffMultiTask>() : nullptr;
        const Data::SkillBehaviourTag* tag = played->GetBehaviourTag();
        if (multiTask && multiTask->IsActive() && tag && tag->Has(Data::SkillBehaviourTag::TAG::BASE_ATTACK)) {
            // The charge is taken before the use task is built, and that task still runs, with the
            // skill use off and 0 item uses.
            multiTask->Use();
            useSkill = false;
            nbUseEquipment = 0;
        }
    }

    co_yield Task::Execute(MakeUseTask(useSkill, useEquipment, nbUseEquipment));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

std::shared_ptr<TaskINodeSkillableSkillUse> TaskINodeSkillableSkillExecute::MakeUseTask(bool useSkill, bool useEquipment,
                                                                                      int nbUseEquipment) const
{
    return std::make_shared<TaskINodeSkillableSkillUse>(item, GetSkill(), GetNbUseInTurn(), GetNbUseTotal(),
                                                        GetTacticalPointCost(), DisplaySpendTacticalPoint(), useSkill,
                                                        GetNbUse(), useEquipment, nbUseEquipment);
}

float TaskINodeSkillableSkillExecute::GetNbUse() const
{
    return 1.0f;
}

int TaskINodeSkillableSkillExecute::GetNbUseInTurn() const
{
    const Data::ISkill* played = GetSkill();
    const Data::SkillData* data = played ? played->GetData() : nullptr;
    // The count as it stands after this use: 2 uses so far give 3, and a skill without a record
    // gives 1.
    return (data ? data->nbUseInTurn : 0) + 1;
}

int TaskINodeSkillableSkillExecute::GetNbUseTotal() const
{
    const Data::ISkill* played = GetSkill();
    const Data::SkillData* data = played ? played->GetData() : nullptr;
    return (data ? data->nbUseTotal : 0) + 1;
}

int TaskINodeSkillableSkillExecute::GetTacticalPointCost() const
{
    const Data::ISkill* played = GetSkill();
    const auto cost = played ? played->Get<Data::SkillBehaviourTacticalPointCost>() : nullptr;
    return cost ? cost->GetCost() : 0;
}

bool TaskINodeSkillableSkillExecute::DisplaySpendTacticalPoint() const
{
    return true;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
