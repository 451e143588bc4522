/*
 * Queues a volley in which each target gets its own projectile on its own timeline lane, all
 * through one shared attack action. Attack opens the action, walks the target results and sends
 * each one down one of three paths, a hit, a dodge or the disintegration of a corpse, then closes
 * the action and waits for the timeline to empty. The action's step layer is shared state: it is
 * moved to each result's lane in turn and must be put back before the closing steps. Derived
 * attacks change the volley through hooks before, during and after the loop.
 */
#include "tasks/attacks/TaskSkillAttackProjectilesExecute.h"

#include "actions/ActionHitInfo.h"
#include "actions/ActionINodeAttack.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "grid/HitInfo.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepWaitForNodeEvent.h"

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;

Entities::Node* NodeOf(Entities::INode* node)
{
    return node ? node->Get() : nullptr;
}

} // namespace

TaskSkillAttackProjectilesExecute::TaskSkillAttackProjectilesExecute() = default;

TaskSkillAttackProjectilesExecute::TaskSkillAttackProjectilesExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackProjectilesExecute::~TaskSkillAttackProjectilesExecute() = default;

Brasswick::Engine::Routine TaskSkillAttackProjectilesExecute::StartAttack()
{
    co_yield Attack();
}

// The co_return is what makes this empty body a coroutine, so Attack can yield to it whether or
// not a derived attack has something to add.
Brasswick::Engine::Routine TaskSkillAttackProjectilesExecute::Hit()
{
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackProjectilesExecute::Attack()
{
    const ActionPtr action = AddAttackAction();
    // The factory has named the skill whose template is no attack: nothing can be shot.
    if (!action) co_return;
    PrepareAction(*action);
    action->CenterCamera();
    action->LookAtTargets();
    action->BeginAttack();

    // Null when the owner is not an INodePlayer; the tasks below are then given a null killer.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(item);
    const float stagger = WaitBetweenProjectiles();
    for (std::size_t j = 0; j < targetDestroyableInfos.size(); ++j) {
        const TargetInfoPtr info = targetDestroyableInfos[j];
        const LAYER lane = TimelineConfig::GetCharacterLayer(static_cast<int>(j));
        action->SetStepLayer(lane);
        Entities::INodeDestroyable* target = info ? info->GetTarget() : nullptr;
        if (!target || !Config::SearchINodeDestroyableConstraints::Targetable(target)) continue;
        // Based on the position in the list, not on the number of shots fired: with a stagger of
        // 0.1 the third result (j = 2) waits 0.2 seconds even if the second was skipped.
        const float wait = static_cast<float>(j) * stagger;
        if (Config::SearchAllConstraints::Dead(target)) {
            // The corpse's lane first waits for the default lane and only then counts its stagger,
            // so the shot does not run ahead of what is queued there.
            AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(LAYER::DEFAULT, SUB_LAYER::DEFAULT), lane);
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(wait), lane);
            co_yield Disintegrate(action, info, lane);
            continue;
        }
        TurnTowardOwner(target, lane);
        const HitInfoPtr hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(info, attackType);
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(wait), lane);
        if (hitInfo->HasHit()) {
            // No explicit aim point is given for a landed hit, whereas Dodge and Disintegrate pass
            // one of their own.
            action->Attack(*info, std::nullopt, hitInfo);
            co_yield Hit();
            co_yield ApplyBuffs(target, lane);
            auto hit = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
                item, killer, hitInfo, GetSkill(), EVENT::Attack_Hit, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
                EVENT::Attack_Hit_End);
            // Must come before Execute, so that the hit plays on the lane that holds this target's
            // stagger and shot.
            hit->SetStepLayer(lane);
            co_yield Task::Execute(hit);
        } else {
            co_yield Dodge(action, info, lane, hitInfo);
            AddAction(std::make_shared<Actions::ActionHitInfo>(hitInfo, info, lane));
        }
    }
    // The action is still on the lane of the last result here, so an override that shoots more
    // should set the layer it wants.
    ExtraProjectiles(*action);
    // Puts the action back on the layer this task was given; otherwise its closing steps would be
    // left on the last target's lane.
    action->SetStepLayer(GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER));
    action->EndAttack();
    action->EndCenterCamera();
    // The final pause is appended only after the timeline has emptied, so it follows the slowest
    // lane instead of running beside it.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(END_WAIT));
}

// Takes the action and the info by reference, which holds because Attack yields to it at once and
// keeps both alive meanwhile. The target must be non-null, as Attack has checked.
Brasswick::Engine::Routine TaskSkillAttackProjectilesExecute::Dodge(const ActionPtr& action, const TargetInfoPtr& info, LAYER layer,
                                                                    HitInfoPtr hitInfo)
{
    Entities::INodeDestroyable* target = info->GetTarget();
    const glm::vec3 missPoint = MissPoint(*info);
    // The dodge is queued ahead of the shot, and Dodge_End comes only after the short wait and the
    // target's Attack_Hit, so the unit stays in its dodge until that event.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge, true), layer);
    action->Attack(*info, missPoint, hitInfo);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(DODGE_WAIT), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge_End, false), layer);
    co_return;
}

// Uses an empty hit, so no roll is made for a corpse. The aim is raised above the centre: a centre
// at height 0.2 is shot at 0.5. The disintegration starts only after the corpse receives
// Attack_Hit.
Brasswick::Engine::Routine TaskSkillAttackProjectilesExecute::Disintegrate(const ActionPtr& action, const TargetInfoPtr& info, LAYER layer)
{
    Entities::INodeDestroyable* target = info->GetTarget();
    const glm::vec3 aim = target->GetCenterPosition() + glm::vec3(0.0f, CORPSE_AIM_HEIGHT, 0.0f);
    action->Attack(*info, aim, Grids::HitInfo::EmptyHit());
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, dynamic_cast<Entities::INodePlayer*>(item));
    disintegrate->SetStepLayer(layer);
    co_yield Task::Execute(disintegrate);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(CORPSE_WAIT), layer);
}

} // namespace Cindral::Dungeon::Attacks::Tasks
