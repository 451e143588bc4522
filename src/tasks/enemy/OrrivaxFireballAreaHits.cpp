/*
 * Walks the burst's results in order and gives each usable target one child task, a disintegration
 * for the dead or a hit for the living. The child is put on a lane derived from the target's index
 * before it is run. Only the hit path then makes the running lane wait.
 */
#include "tasks/enemy/OrrivaxFireballAreaHits.h"

#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/Task.h"
#include "blackbox/TaskConfig.h"
#include "blackbox/TimelineConfig.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine OrrivaxFireballAreaHits::Run(Blackbox::Tasks::Task& task, Entities::INodeSkillable* fireball,
                                                       Data::ISkill* skill,
                                                       const std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>& targets)
{
    using TimelineConfig = Blackbox::Timelines::TimelineConfig;
    using EVENT = Entities::NodeConfig::EVENT;
    using ATTACK = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;
    // Null when the fireball is null or not an INodePlayer; both kinds of child task are then
    // given a null killer.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(fireball);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A copy of the pointer, so this routine shares ownership of the result across the yields
        // below.
        const std::shared_ptr<Grids::TargetDestroyableInfo> info = targets[i];
        Entities::INodeDestroyable* target = info ? info->GetTarget() : nullptr;
        if (!target) continue;
        // The lane follows the position in the list, not the number of targets handled: for a
        // living target, a null entry and a dead target, lanes 100000 and 100002 are used.
        const TimelineConfig::LAYER lane = TimelineConfig::GetCharacterLayer(static_cast<int>(i));
        if (Config::SearchAllConstraints::Dead(target)) {
            auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, killer);
            disintegrate->SetStepLayer(lane);
            std::shared_ptr<Blackbox::Tasks::ITask> child = std::move(disintegrate);
            co_yield task.Execute(std::move(child));
            // Skips the hit and its wait, so a disintegration does not hold up the running lane.
            continue;
        }
        std::shared_ptr<const Grids::IHitInfo> hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(info, ATTACK::SPECIAL);
        auto hit = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
            target, killer, std::move(hitInfo), skill, EVENT::None, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
            EVENT::None);
        hit->SetDisableDialog(true);
        hit->SetStepLayer(lane);
        std::shared_ptr<Blackbox::Tasks::ITask> child = std::move(hit);
        co_yield task.Execute(std::move(child));
        // Names the same lane the hit was given; another lane would make the wait follow some
        // other target's steps.
        auto wait = std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(lane, TimelineConfig::SUB_LAYER::DEFAULT);
        task.AppendStep(std::move(wait));
    }
}

} // namespace Cindral::Dungeon::Enemy::Tasks
