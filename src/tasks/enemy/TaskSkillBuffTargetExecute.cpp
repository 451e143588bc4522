/*
 * Runs a buffing skill as one coroutine: the base use first, then a search for targets, then the
 * buffs and a subclass hook for each unit found. Every stage is awaited, so units are handled
 * strictly one after another. AreaRangeMax reads the same default targeting without running a
 * search.
 */
#include "tasks/enemy/TaskSkillBuffTargetExecute.h"

#include "data/Buff.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeBuffable.h"
#include "grid/AreaRange.h"
#include "grid/TargetBuffableInfo.h"
#include "grid/TargetBuffableSearch.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

float TaskSkillBuffTargetExecute::AreaRangeMax() const
{
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    return area ? area->GetRange().Max() : 0.0f;
}

Brasswick::Engine::Routine TaskSkillBuffTargetExecute::Execute()
{
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Data::ISkill* skill = GetSkill();
    Entities::INodeSkillable* owner = item;
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // A non-null rule can only come from a non-null skill, so this check also covers the skill
    // dereference below. The base use has already run by now, even when there is nothing to
    // target.
    if (!owner || !rule) co_return;
    Grids::TargetBuffableSearch search(owner, rule);
    search.SearchTarget(false);
    const std::vector<std::shared_ptr<Grids::TargetBuffableInfo>> targets = search.GetTargets();
    const auto buffable = skill->Get<Data::SkillBehaviourTargetBuffable>();
    for (const std::shared_ptr<Grids::TargetBuffableInfo>& target : targets) {
        Entities::INodeBuffable* unit = target ? target->GetTarget() : nullptr;
        if (!unit) continue;
        // Without the buffable behaviour no buff is added, yet BuffAdded still runs for the unit.
        if (buffable) {
            for (const std::shared_ptr<Data::Buff>& buff : buffable->GetBuffs()) {
                std::shared_ptr<Blackbox::Tasks::ITask> add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(unit, buff);
                co_yield Task::Execute(std::move(add));
            }
        }
        co_yield BuffAdded(target);
    }
}

} // namespace Cindral::Dungeon::Enemy::Tasks
