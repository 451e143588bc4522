/*
 * Hands a skill's target buffs to one unit, yielding a separate adding task for each so that they
 * run one after another in list order.
 */
#include "tasks/abilities/AbilityBuffs.h"

#include "blackbox/Task.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine AbilityBuffs::GiveTargetBuffs(Blackbox::Tasks::Task& task, Entities::INodeBuffable* unit,
                                                         const Data::ISkill* skill)
{
    // A null skill gives null targets, so the single check below covers both cases.
    const auto targets = skill ? skill->Get<Data::SkillBehaviourTargetBuffable>() : nullptr;
    if (!unit || !targets) co_return;
    for (const auto& given : targets->GetBuffs()) {
        co_yield task.Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(unit, given));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
