/*
 * Takes one recorded use off the owner's base attack, then pays for this skill and ends it. Refund
 * changes the counters directly, while the effect and the skill bar's refresh are appended as
 * steps after it. A refund that finds nothing to change only logs: the effect, the payment and the
 * end still follow.
 */
#include "tasks/abilities/TaskSkillRapidFireExecute.h"

#include "data/EquipmentData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillData.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeSkillableExtension.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepUISkillsRefresh.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Lib = Brasswick::Libraries::VFXLibrary;
}

void TaskSkillRapidFireExecute::Refund()
{
    const auto baseAttack = item ? Entities::INodeSkillableExtension::GetFirstSkillBaseAttack(item) : nullptr;
    Data::SkillData* counters = baseAttack ? baseAttack->GetData() : nullptr;
    if (!counters) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(GetSkill()) +
                                      "\": its user has no base attack to give a use back to");
        return;
    }
    // An attack used once this turn goes from 1 to 0, and one not yet used goes from 0 to -1.
    counters->nbUseInTurn -= 1;
    counters->nbUse -= 1.0f;
    counters->nbUseTotal -= 1;
    counters->cooldown = 0;
    Data::IEquipment* equipment = baseAttack->GetEquipment();
    // The attack's own counters are already lowered at this point, so without an item only the
    // item's count is skipped.
    if (!equipment) {
        Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(GetSkill()) + "\": the base attack \"" +
                                      AbilitySteps::SkillName(baseAttack.get()) + "\" belongs to no item; the item's uses are left alone");
        return;
    }
    equipment->GetDefaultData().nbUseInTurn -= 1;
}

Brasswick::Engine::Routine TaskSkillRapidFireExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    // Refund comes before the refresh step so that the skill bar is redrawn from the new counters.
    Refund();
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    AppendStep(std::make_shared<Timelines::StepUISkillsRefresh>(owner));
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
