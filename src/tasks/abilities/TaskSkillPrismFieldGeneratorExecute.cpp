/*
 * Gives the owner the buffs listed on the skill, with shields strengthened by the prism buffs it
 * already carries. Execute runs the base execution and then the end task, while ApplyBuffs hands
 * out the buffs, one subtask after another.
 */
#include "tasks/abilities/TaskSkillPrismFieldGeneratorExecute.h"

#include "data/BuffContainer.h"
#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffShield.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillPrismFieldGeneratorExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

Brasswick::Engine::Routine TaskSkillPrismFieldGeneratorExecute::ApplyBuffs()
{
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(item);
    if (!owner) co_return;
    // Strengths add up: prisms of 2 and 3 give a bonus of 5, so a shield of 4 is given as 9. The
    // sum is taken before the first buff is added, so nothing granted by this use can raise it.
    int bonus = 0;
    for (const auto& prism : owner->GetBuffs().Gets<Data::BuffEnhancedPrismShield>()) {
        if (prism) bonus += prism->strength;
    }
    const Data::ISkill* skill = GetSkill();
    const auto owned = skill ? skill->Get<Data::SkillBehaviourOwnerBuffable>() : nullptr;
    if (!owned) co_return;
    for (const auto& buff : owned->GetBuffs()) {
        if (const auto* shield = dynamic_cast<const Data::BuffShield*>(buff.get())) {
            // The bonus goes on a clone because the listed buff belongs to the skill, and raising
            // it in place would pile up use after use. If the clone is not a BuffShield, the
            // listed buff is given without the bonus.
            auto clone = std::dynamic_pointer_cast<Data::BuffShield>(shield->Clone());
            if (clone) clone->shieldAmount += bonus;
            // Chosen before the yield: a conditional's temporary inside a co_yield expression is
            // destroyed twice by this compiler, which frees the buff under the step that shows it.
            std::shared_ptr<Data::Buff> given = buff;
            if (clone) given = clone;
            auto add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(owner, given);
            co_yield Task::Execute(add);
        } else {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(owner, buff));
        }
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
