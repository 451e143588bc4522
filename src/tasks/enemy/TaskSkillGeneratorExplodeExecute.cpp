/*
 * Applies an explosion to each target found around the generator, after the base use has run.
 * Targets are found once and then handled in sequence, each through an awaited task. IsDead
 * decides for each one between disintegration and a flat damage hit.
 */
#include "tasks/enemy/TaskSkillGeneratorExplodeExecute.h"

#include "blackbox/StepWait.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

// A target without a life record counts as dead. With one, 0 hit points or fewer is dead and 1 is
// still alive. The target itself must not be null; the loop checks that first.
bool IsDead(Entities::INodeDestroyable* target)
{
    const Entities::EntityLife* life = target->GetLife();
    return !life || life->hp < 1;
}

} // namespace

Brasswick::Engine::Routine TaskSkillGeneratorExplodeExecute::Execute()
{
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* generator = item;
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!generator || !rule) co_return;
    // Null when the generator is not an INodePlayer; the value is handed on unchanged to both
    // kinds of task.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(generator);
    Grids::TargetDestroyableSearch search(generator, rule);
    search.SearchTarget(false);
    const std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>> targets = search.GetTargets();
    using EVENT = Entities::NodeConfig::EVENT;
    for (const std::shared_ptr<Grids::TargetDestroyableInfo>& info : targets) {
        Entities::INodeDestroyable* target = info ? info->GetTarget() : nullptr;
        if (!target) continue;
        // Life is read when the target's turn comes, after the tasks of earlier targets were
        // awaited, so whatever those did to it counts here.
        if (IsDead(target)) {
            std::shared_ptr<Blackbox::Tasks::ITask> disintegrate =
                std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, killer);
            co_yield Task::Execute(std::move(disintegrate));
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(DISINTEGRATE_WAIT));
            continue;
        }
        std::shared_ptr<const Grids::IHitInfo> hit = std::make_shared<Grids::HitInfoFlatDamage>(info);
        std::shared_ptr<Blackbox::Tasks::ITask> damage = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
            target, killer, std::move(hit), skill, EVENT::None, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
            EVENT::None);
        co_yield Task::Execute(std::move(damage));
    }
}

} // namespace Cindral::Dungeon::Enemy::Tasks
