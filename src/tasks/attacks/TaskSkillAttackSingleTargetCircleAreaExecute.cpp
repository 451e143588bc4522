/*
 * Turns one attack into parallel timeline work: a shot at the main target, an area effect, and a
 * hurt or disintegration for each listed unit. Attack checks the main target, queues the shot and
 * runs Hit, which appends the steps, then waits for the timeline to drain. A single shared trigger
 * step ties the layers together: the effect is queued behind it and the unit lanes wait on it. The
 * effect's start and end callbacks then raise the node events that the hit tasks were given, so
 * effect and hurts stay in step through events and not through fixed delays.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaExecute.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/Step.h"
#include "blackbox/StepCallMethod.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/StepWaitStep.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "grid/AreaRange.h"
#include "grid/HitInfo.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/core/Log.h"
#include "platform/tweens/Ease.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;

} // namespace

TaskSkillAttackSingleTargetCircleAreaExecute::TaskSkillAttackSingleTargetCircleAreaExecute() = default;

TaskSkillAttackSingleTargetCircleAreaExecute::TaskSkillAttackSingleTargetCircleAreaExecute(Entities::INodeSkillable* owner,
                                                                                           Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackSingleTargetCircleAreaExecute::~TaskSkillAttackSingleTargetCircleAreaExecute() = default;

bool TaskSkillAttackSingleTargetCircleAreaExecute::CanAttack() const
{
    // The base check comes first, and a refusal there skips the look at the main target.
    return TaskINodeSkillableSkillTargetDestroyableExecute::CanAttack() && MainTargetTargetable();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaExecute::StartAttack()
{
    co_yield Attack();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaExecute::AfterCounterAttack()
{
    co_yield TaskINodeSkillableSkillTargetDestroyableExecute::AfterCounterAttack();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaExecute::Attack()
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo ? defaultTargetDestroyableInfo->GetTarget() : nullptr;
    // Checked again here although CanAttack asks much the same, because Hit dereferences the main
    // target's info with no check of its own. Leaving here queues nothing.
    if (!target || !Config::SearchINodeDestroyableConstraints::Targetable(target)) co_return;
    // The shot flies at the main target and carries no hit of its own.
    QueueAttackAction(std::nullopt, Grids::HitInfo::EmptyHit());
    co_yield Hit();
    // Hit only appends steps, so this wait is what lets them play out before the closing pause of
    // HIT_WAIT is added.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(HIT_WAIT));
}

TaskSkillAttackSingleTargetCircleAreaExecute::StepPtr TaskSkillAttackSingleTargetCircleAreaExecute::GetCircleVfxStep(
    const TargetInfoPtr& /*main*/, glm::vec3 /*centre*/, glm::vec3 /*scale*/)
{
    // Null sends Hit into its branch without an effect, where one step raises both events.
    return nullptr;
}

void TaskSkillAttackSingleTargetCircleAreaExecute::RaiseOnTargets(const std::vector<TargetInfoPtr>& targets, bool end)
{
    // Events are triggered on nodes by name, so the enum value is turned into its string once for
    // the whole list.
    const std::string name = Entities::NodeConfig::ToString(end ? EVENT::Attack_Hit_End : EVENT::Attack_Hit);
    for (const TargetInfoPtr& info : targets) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        // An entry without info, unit or scene node is skipped, and the remaining units still get
        // the event.
        if (Entities::Node* node = unit ? unit->Get() : nullptr) node->TriggerEvent(name);
    }
}

// Must run after Attack's guard, since the main info and its unit are used unchecked. The steps
// are appended in one pass and play later; what holds them back is the trigger, not the order in
// which this routine reaches them.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetCircleAreaExecute::Hit()
{
    Entities::INodeDestroyable* main = defaultTargetDestroyableInfo->GetTarget();
    // A dead main target is aimed at from its own centre, raised by CORPSE_AIM_HEIGHT: a centre at
    // height 1.0 gives 1.3. A living one uses the point stored in its target info.
    const glm::vec3 centre = Config::SearchAllConstraints::Dead(main)
                                 ? main->GetCenterPosition() + glm::vec3(0.0f, CORPSE_AIM_HEIGHT, 0.0f)
                                 : defaultTargetDestroyableInfo->GetTargetPoint();
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetInfo(AREA_RULE) : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // The range maximum is a radius and the scale a diameter, equal on the three axes: a maximum
    // of 3 gives (6, 6, 6). If the skill, its targeting, the rule or the area is absent, the scale
    // is zero.
    const glm::vec3 scale = glm::vec3(1.0f) * ((area ? area->GetRange().Max() : 0.0f) * 2.0f);

    // The area goes off when the main target's scene node raises its hit event.
    auto trigger = std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(main->Get(), EVENT::Attack_Hit);
    // Appended ahead of the effect on the same layer, so that the effect comes after the main
    // target's hit event. The same step object is handed to the unit lanes below.
    AppendStep(trigger, EFFECT_LAYER);
    if (const StepPtr effect = GetCircleVfxStep(defaultTargetDestroyableInfo, centre, scale)) {
        // The callbacks run later from the timeline, so they hold their own copy of the list;
        // RaiseOnTargets is static and needs no task object.
        effect->SetStepStarted([targets = targetDestroyableInfos] { RaiseOnTargets(targets, false); });
        effect->SetStepEnded([targets = targetDestroyableInfos] { RaiseOnTargets(targets, true); });
        AppendStep(effect, EFFECT_LAYER);
    } else {
        // Without an effect the hurts are released at once, so no lane is left waiting.
        Brasswick::Engine::Log::Warning(std::string("[TaskSkillAttackSingleTargetCircleAreaExecute] ") + Blackbox::BlackboxText::TypeName(typeid(*this)) +
                                        " gives no area effect: its hits start and end with the trigger");
        // Start is raised on the whole list before end, keeping the order the hit tasks are set up
        // for even though both come from one step.
        AppendStep(std::make_shared<Blackbox::Steps::StepCallMethod>(
                       [targets = targetDestroyableInfos] {
                           RaiseOnTargets(targets, false);
                           RaiseOnTargets(targets, true);
                       },
                       0.0f),
                   EFFECT_LAYER);
    }

    // Null when the attacker is not a player unit; the hits and disintegrations are then created
    // with a null killer.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(item);
    for (std::size_t i = 0; i < targetDestroyableInfos.size(); ++i) {
        const TargetInfoPtr& info = targetDestroyableInfos[i];
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        // The lane follows the position in the list, not the number of units handled. With three
        // entries and an empty second one, indices 0 and 2 are used and the others do not shift.
        const LAYER lane = TimelineConfig::GetCharacterLayer(static_cast<int>(i));
        // Holds the lane until the shared trigger is done, so no unit turns, is hurt or falls
        // apart before the shot reaches the main target.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitStep>(trigger), lane);
        // A dead unit gets no roll, turn or buffs, just its disintegration on the same lane.
        if (Config::SearchAllConstraints::Dead(unit)) {
            auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(unit, killer);
            disintegrate->SetStepLayer(lane);
            co_yield Task::Execute(disintegrate);
            continue;
        }
        auto turn = std::make_shared<Timelines::StepINodeLookAt>(unit, main->GetCenterPosition(), LOOK_AT_SPEED,
                                                                 Brasswick::Engine::Ease::InSine);
        turn->SetIsTarget();
        turn->SetInstant();
        AppendStep(turn, lane);
        // Built inside the loop, so one unit's result does not decide another's.
        const auto hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(info, attackType);
        // The two events passed here are the ones RaiseOnTargets triggers; changing them in one
        // place only would leave the hurt waiting for an event that the effect does not raise. The
        // hit callback is deliberately empty.
        auto hit = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
            unit, killer, hitInfo, skill, EVENT::Attack_Hit, UnitTurn::Tasks::TaskINodeSkillableHitFactory::HitCallback{},
            EVENT::Attack_Hit_End);
        hit->SetDisableDialog(true);
        hit->SetStepLayer(lane);
        co_yield Task::Execute(hit);
        co_yield ApplyBuffs(unit, lane);
        // Appended without a lane argument, unlike the steps above: the lane is what is waited
        // for, not where the step goes.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(lane, SUB_LAYER::DEFAULT));
    }
}

} // namespace Cindral::Dungeon::Attacks::Tasks
