#include "tasks/unitturn/TaskINodeSkillableHitNodeMites.h"

#include "actions/ActionINodeDestroyableHurtEnd.h"
#include "blackbox/StandInCalls.h"
#include "entities/NodeMites.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "tasks/unitturn/TaskINodeDestroyableDamage.h"

#include <utility>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

Entities::NodeMites* SwarmOf(const std::shared_ptr<const Grids::IHitInfo>& hitInfo)
{
    const auto* info = hitInfo ? hitInfo->GetInfo().get() : nullptr;
    return info ? dynamic_cast<Entities::NodeMites*>(info->GetTarget()) : nullptr;
}

} // namespace

TaskINodeSkillableHitNodeMites::TaskINodeSkillableHitNodeMites(Entities::INode* node, Entities::INodePlayer* killer,
                                                               std::shared_ptr<const Grids::IHitInfo> hitInfo,
                                                               Data::ISkill* skill, Entities::NodeConfig::EVENT eventNameHitStart,
                                                               HitCallback hitCallback, Entities::NodeConfig::EVENT eventNameHitEnd)
    : TaskINodeSkillableHit(node, killer, hitInfo, skill, eventNameHitStart, std::move(hitCallback), eventNameHitEnd),
      mites(SwarmOf(hitInfo))
{
}

Brasswick::Engine::Routine TaskINodeSkillableHitNodeMites::Hurt(Entities::INodeDestroyable* target)
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableHitNodeMites " + Config::NodeName::Of(target));
    co_yield BeginHurt(target);
    AddAction(std::make_shared<Actions::ActionINodeDestroyableHurtEnd>(target, item, eventNameHitEnd,
                                                                       Entities::NodeConfig::TRIGGER::Hurt_End));
    // The swarm's damage feedback always allows spoken reactions.
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableDamage>(target, hitInfo, skill));
    co_yield Kill(target);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
