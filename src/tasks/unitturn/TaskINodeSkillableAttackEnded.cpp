/*
 * Ends an attack in three ordered steps: the buffs' base-attack task, the attack-ended action,
 * then the refresh in its AFTER_ACTION state. The first is awaited, so the buffs have been handled
 * before the end is marked. It is skipped for a unit without buffs or a skill without the
 * BASE_ATTACK tag, while the other two run regardless.
 */
#include "tasks/unitturn/TaskINodeSkillableAttackEnded.h"

#include "actions/ActionINodeAttackEnded.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/buffs/TaskINodeBuffableEndBaseAttack.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableAttackEnded::TaskINodeSkillableAttackEnded(Entities::INodeSkillable* unit, Data::ISkill* played)
    : TaskItem(unit), skill(played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>())
{
}

Brasswick::Engine::Routine TaskINodeSkillableAttackEnded::Execute()
{
    // An expired handle, or the empty one stored for a null skill, locks to null and the attack
    // ends as one that was no base attack.
    const auto handle = skill.lock();
    Data::ISkill* played = handle ? *handle : nullptr;
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(item);
    const Data::SkillBehaviourTag* tags = played ? played->GetBehaviourTag() : nullptr;
    if (buffable && tags && tags->Has(Data::SkillBehaviourTag::TAG::BASE_ATTACK)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(buffable, played));
    }
    AddAction(std::make_shared<Actions::ActionINodeAttackEnded>(item));
    co_yield Task::Execute(
        std::make_shared<Battle::Tasks::TaskBattleGlobalRefresh>(Battle::Tasks::TaskBattleGlobalRefresh::STATE::AFTER_ACTION));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
