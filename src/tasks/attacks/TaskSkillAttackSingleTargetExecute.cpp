/*
 * Supplies the pieces that a single-target strike adds to the base's AttackMainTarget: what
 * follows a landed hit, the dodge, and the strike on a corpse. Each outcome runs the virtual Hit,
 * so a derived class can add its own steps in one place. The dodge and the corpse strike queue the
 * attack action themselves and then line up their steps on the given layer, paced by events from
 * the target's scene node. Both finish with a step that waits for that layer.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

#include "actions/ActionHitInfo.h"
#include "actions/ActionINodeAttack.h"
#include "actions/ActionINodeAttackFactory.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "grid/AreaRange.h"
#include "grid/HitInfo.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/core/Log.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Ease.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;

// Lets a null unit through as a null node, so callers need no check before asking for the node.
Entities::Node* NodeOf(Entities::INode* node)
{
    return node ? node->Get() : nullptr;
}

} // namespace

TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute() = default;

TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackSingleTargetExecute::~TaskSkillAttackSingleTargetExecute() = default;

bool TaskSkillAttackSingleTargetExecute::CanAttack() const
{
    return TaskINodeSkillableSkillTargetDestroyableExecute::CanAttack() && MainTargetTargetable();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::StartAttack()
{
    co_yield AttackMainTarget();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::AfterCounterAttack()
{
    co_yield TaskINodeSkillableSkillTargetDestroyableExecute::AfterCounterAttack();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::Hit()
{
    // The co_return makes this a coroutine that ends at once, so callers can yield it whether or
    // not a derived class overrides it.
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::AfterMainHit()
{
    co_yield Hit();
}

// Needs a main target, which is used unchecked. On the layer the order is dodge, pause, wait for
// the end of the hit, whatever Hit adds there, then the end of the dodge.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::DodgeMainTarget(LAYER layer, HitInfoPtr hitInfo)
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    const glm::vec3 missPoint = MissPoint();

    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge, true), layer);
    // The action is given the miss point in place of the target, together with the roll already
    // made, so nothing is rolled again here.
    QueueAttackAction(missPoint, hitInfo);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(DODGE_WAIT), layer);
    // Keeps the unit in its dodge until its node reports the end of the hit; without it Dodge_End
    // would follow after DODGE_WAIT alone, 0.3, however long the attack lasts.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit_End), layer);
    // Runs once the waits above are queued, not once they have played. Steps that an override puts
    // on this layer therefore land between the waits and Dodge_End.
    co_yield Hit();
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge_End, false), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(layer, SUB_LAYER::DEFAULT));
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::DisintegrateMainTarget(LAYER layer)
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    // Aims slightly above the body's centre: a centre at height 0.2 gives an aim height of 0.5.
    const glm::vec3 aim = target->GetCenterPosition() + glm::vec3(0.0f, CORPSE_AIM_HEIGHT, 0.0f);

    // The empty hit marks a strike without a roll, since a corpse has nothing to dodge or suffer.
    QueueAttackAction(aim, Grids::HitInfo::EmptyHit());
    co_yield Hit();
    // Holds the disintegration until the attack reaches the body. Unlike in the dodge, Hit has
    // already run, so steps it puts on this layer come before this wait.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    auto disintegrate =
        std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, dynamic_cast<Entities::INodePlayer*>(item));
    // The layer has to be set before the task is executed, so that its steps line up behind the
    // wait above.
    disintegrate->SetStepLayer(layer);
    co_yield Task::Execute(disintegrate);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(HIT_WAIT), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(layer, SUB_LAYER::DEFAULT));
}

} // namespace Cindral::Dungeon::Attacks::Tasks
