/*
 * Queues a sweeping attack on several timeline lanes and ties them together with node events.
 * StartAttack finds the cone, and Attack then works out the two edges, queues the turn and the
 * effect, and gives each target a lane whose reaction waits for Attack_Hit. While the effect
 * plays, OnVfxUpdated moves it along the heading and updates the records in sweepData, which raise
 * those events. After the effect, ManualTrigger and End release the targets still waiting, so that
 * their lanes can finish.
 */
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"

#include "actions/ActionHitInfo.h"
#include "actions/ActionINodeAttack.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepCallMethod.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "blackbox/WaitUntilTimelineLayerEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Utils/ValueRangeFloat.h"
#include "grid/AreaRangeCone.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepINodeRotate.h"
#include "timelines/StepVFXProjectileContainerPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFXProjectileContainer.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;
using Brasswick::Engine::Ease;
using Brasswick::Engine::RotateMode;
using Effect = Blackbox::Steps::StepVFXProjectileContainerPlay<Effects::VFXProjectileContainer>;

// Above this opening, the shortest way between the edges would pass behind the attacker instead of
// through the cone.
constexpr float kHalfTurn = 180.0f;

Entities::Node* NodeOf(Entities::INode* node)
{
    return node ? node->Get() : nullptr;
}

} // namespace

TaskSkillAttackConeAreaTargetSweepExecute::TaskSkillAttackConeAreaTargetSweepExecute() = default;

TaskSkillAttackConeAreaTargetSweepExecute::TaskSkillAttackConeAreaTargetSweepExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackConeAreaTargetSweepExecute::~TaskSkillAttackConeAreaTargetSweepExecute() = default;

float TaskSkillAttackConeAreaTargetSweepExecute::GetAngle() const
{
    return areaCone ? areaCone->GetAngle() : 0.0f;
}

glm::vec3 TaskSkillAttackConeAreaTargetSweepExecute::GetVfxPoint() const
{
    return item ? item->GetCenterPosition() : glm::vec3(0.0f);
}

// Only queues the turn. An override that turns something else needs a matching
// GetVfxBaseTransform, because the effect and the records read their heading from there.
void TaskSkillAttackConeAreaTargetSweepExecute::Rotate(glm::vec3 eulerAngles, float degreesPerSecond, Ease easing, RotateMode rotateMode,
                                                       LAYER layer)
{
    AppendStep(std::make_shared<Timelines::StepINodeRotate>(item, eulerAngles, degreesPerSecond, easing, rotateMode), layer);
}

Brasswick::Engine::GameObject* TaskSkillAttackConeAreaTargetSweepExecute::GetVfxBaseTransform() const
{
    return item ? item->GetPivot() : nullptr;
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::Impact(Entities::INodeDestroyable* /*target*/,
                                                                             glm::vec3 /*destination*/, LAYER /*layer*/)
{
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::Impact(Entities::INodeDestroyable* target, LAYER layer)
{
    co_yield Impact(target, target ? target->GetCenterPosition() : glm::vec3(0.0f), layer);
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::StartAttack()
{
    // The skill's load refuses a sweep without a cone; a rule changed since reads an angle of 0.
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // A plain pointer into the skill's rule, not owned here. It is set before Attack because
    // GetAngle and OnVfxUpdated read it.
    areaCone = rule ? dynamic_cast<const Grids::AreaRangeCone*>(rule->GetAreaRange()) : nullptr;
    co_yield Attack();
}

void TaskSkillAttackConeAreaTargetSweepExecute::EdgeRotations(glm::vec3& start, glm::vec3& end) const
{
    Brasswick::Engine::GameObject* pivot = item ? item->GetPivot() : nullptr;
    if (!pivot) return;
    Brasswick::Engine::Transform& transform = pivot->GetTransform();
    const glm::vec3 current = transform.EulerAngles();
    // Both edges begin as the present heading, so the early return for an aim at the owner's own
    // centre yields a sweep that does not turn. Without a pivot the caller's values stay
    // untouched.
    start = current;
    end = current;
    const float angle = GetAngle();
    if (angle >= FULL_TURN) {
        // A full circle starts where the unit already faces: a yaw of 30 ends at 390.
        end.y += FULL_TURN;
        return;
    }
    const glm::vec3 centre = item->GetCenterPosition();
    // Needs targetPoint to be set, which Attack does before it calls this.
    glm::vec3 toward = *targetPoint - centre;
    // Headings only: the look-at points stay at the pivot's own height, so the unit never tilts.
    toward.y = 0.0f;
    if (glm::length(toward) <= 1e-6f) return;
    // The heading lambda below turns the real pivot to read its angles, so the rotation is saved
    // here and put back before returning.
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 from = transform.Position();
    auto heading = [&](float degrees) {
        const glm::vec3 turned = Brasswick::Engine::Transform::EulerToQuat(glm::vec3(0.0f, degrees, 0.0f)) * toward;
        transform.LookAt(glm::vec3(centre.x + turned.x, from.y, centre.z + turned.z), glm::vec3(0.0f, 1.0f, 0.0f));
        return transform.EulerAngles();
    };
    // The edges lie half the opening to each side of the aim: a cone of 90 gives -45 and +45
    // degrees around it.
    start = heading(-angle / 2.0f);
    end = heading(angle / 2.0f);
    transform.SetRotation(rotation);
    if (angle > kHalfTurn) {
        // A wide cone turns through its aimed side, the long way from edge to edge.
        end.y = start.y + std::fmod(std::fmod(end.y - start.y, FULL_TURN) + FULL_TURN, FULL_TURN);
    }
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::Attack()
{
    Entities::INodeSkillable* owner = item;
    // Without an owner or a main target the attack ends before anything is queued.
    if (!owner || !defaultTargetDestroyableInfo) co_return;
    if (!targetPoint) {
        Entities::INodeDestroyable* main = defaultTargetDestroyableInfo->GetTarget();
        targetPoint = main ? main->GetCenterPosition() : owner->GetCenterPosition();
    }
    // One record per target entry, even an empty one, so a record's index matches
    // targetDestroyableInfos. The vector must not be rebuilt while the effect plays, since the
    // callbacks below walk it.
    sweepData.clear();
    for (std::size_t j = 0; j < targetDestroyableInfos.size(); ++j) {
        sweepData.emplace_back(GetVfxBaseTransform(), static_cast<int>(j), targetDestroyableInfos[j], TARGET_WINDOW);
    }
    glm::vec3 startRotation(0.0f);
    glm::vec3 endRotation(0.0f);
    // The edges are read now, before any queued turn has moved the pivot.
    EdgeRotations(startRotation, endRotation);
    Rotate(startRotation, FIRST_EDGE_SPEED, Ease::InSine, RotateMode::Shortest, LAYER::DEFAULT);

    const auto action = AddAttackAction();
    if (action) {
        action->CenterCamera();
        action->BeginAttack();
    }

    const float angle = GetAngle();
    const float speed = GetSpeed();
    // The effect has to cover the pause as well as the turn: a cone of 120 at 80 degrees per
    // second takes 1.5 + 0.5 = 2 seconds. A speed of 0 leaves just the pause and avoids the
    // division.
    const float duration = (speed > 0.0f ? angle / speed : 0.0f) + SWEEP_PAUSE;
    // FullDifference lets an end yaw beyond one turn, such as 495, be travelled in full. Shortest
    // would reduce it to the small way round.
    const RotateMode mode = angle > kHalfTurn ? RotateMode::FullDifference : RotateMode::Shortest;
    const LAYER stepLayer = GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);
    // The sweep lane plays in this order: wait for the last step of the task's own lane, pause,
    // then turn to the far edge.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(stepLayer, SUB_LAYER::DEFAULT), SWEEP_LAYER);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(SWEEP_PAUSE), SWEEP_LAYER);
    Rotate(endRotation, speed, Ease::OutSine, mode, SWEEP_LAYER);

    // Holds the routine until the lane has played, so the muzzle below is read from the pose the
    // unit has reached by then.
    co_yield Blackbox::WaitUntilTimelineLayerEmpty(stepLayer);

    auto effect = std::make_shared<Effect>(GetVfx(), owner, owner, std::nullopt, std::nullopt);
    // The callback holds a raw this, so it first checks that the task's lifetime token still
    // exists.
    std::weak_ptr<int> alive = lifetime;
    effect->SetUpdateCallback([this, alive](Effects::VFXProjectileContainer* played) {
        if (!alive.expired()) OnVfxUpdated(played);
    });
    effect->SetStopAtEnd();
    effect->SetCustomDuration(duration);
    const glm::vec3 muzzle = GetVfxPoint();
    effect->SetPosition(muzzle, muzzle);
    AppendStep(effect);

    // Null when the owner is not a player, and passed on to the hit as such.
    auto* killer = dynamic_cast<Entities::INodePlayer*>(owner);
    for (std::size_t j = 0; j < targetDestroyableInfos.size(); ++j) {
        // A copy kept in this routine's frame, because Dodge and Disintegrate take it by reference
        // and run as nested routines.
        const TargetInfoPtr info = targetDestroyableInfos[j];
        // A lane of its own lets each target wait for its own events without holding up the
        // others.
        const LAYER lane = TimelineConfig::GetCharacterLayer(static_cast<int>(j));
        if (action) action->SetStepLayer(lane);
        Entities::INodeDestroyable* target = info ? info->GetTarget() : nullptr;
        if (!target || !Config::SearchINodeDestroyableConstraints::Targetable(target)) continue;
        // A corpse gets no hit roll. It goes straight to its disintegration, which still waits for
        // the heading.
        if (Config::SearchAllConstraints::Dead(target)) {
            co_yield Disintegrate(info, lane);
            continue;
        }
        auto turn = std::make_shared<Timelines::StepINodeLookAt>(target, owner->GetCenterPosition(), LOOK_AT_SPEED, Ease::InSine);
        turn->SetIsTarget();
        turn->SetInstant();
        AppendStep(turn, lane);
        const std::shared_ptr<const Grids::IHitInfo> hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(info, attackType);
        // The outcome is settled here, while the steps are being queued. The heading's arrival
        // decides only when it is shown.
        if (hitInfo->HasHit()) {
            co_yield ApplyBuffs(target, lane);
            auto hit = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
                owner, killer, hitInfo, GetSkill(), EVENT::Attack_Hit,
                [this](Entities::INodeDestroyable* struck, LAYER onLane) { return Impact(struck, onLane); }, EVENT::Attack_Hit_End);
            hit->SetStepLayer(lane);
            co_yield Task::Execute(hit);
        } else {
            co_yield Dodge(info, lane);
            AddAction(std::make_shared<Actions::ActionHitInfo>(hitInfo, info, lane));
        }
    }
    // On the last result's lane, which the action holds by now.
    if (action) {
        action->EndAttack();
        action->EndCenterCamera();
    }
    // Once the effect, ahead on the lane, has ended: every target still waiting is released.
    AppendStep(std::make_shared<Blackbox::Steps::StepCallMethod>(
                   [records = &sweepData, alive]() {
                       // records points into the task, so it may be followed only while the token
                       // is alive.
                       if (alive.expired()) return;
                       for (auto& record : *records) record.ManualTrigger();
                   },
                   0.0f));
    co_yield Blackbox::WaitUntilTimelineLayerEmpty(stepLayer);
    // Closes touches still open at the last edge: with the sweep stopping at 45 degrees, a target
    // at 40 is still inside the window of 11. This must come before the wait for the whole
    // timeline, since a lane waiting for Attack_Hit_End would keep it from emptying.
    for (auto& record : sweepData) record.End();
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(END_WAIT));
}

void TaskSkillAttackConeAreaTargetSweepExecute::OnVfxUpdated(Effects::VFXProjectileContainer* effect)
{
    Brasswick::Engine::GameObject* base = GetVfxBaseTransform();
    if (effect && base) {
        const Brasswick::Engine::Transform& transform = base->GetTransform();
        // Without a cone the reach is 0, and the effect's end falls on the pivot itself.
        const float reach = areaCone ? areaCone->GetRange().Max() : 0.0f;
        glm::vec3 end = transform.Position() + transform.TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f)) * reach;
        const glm::vec3 start = GetVfxPoint();
        if (ChangeVfxYPosition()) end.y = start.y;
        const glm::vec3 toward = end - start;
        // Normalizing a zero vector would give NaN, so the effect keeps its earlier placement when
        // start and end coincide.
        if (glm::length(toward) > 1e-6f) effect->SetPosition(start, glm::normalize(toward));
        effect->SetDestination(end);
    }
    // Runs even when the effect or the pivot is missing, since the targets' events do not depend
    // on the effect being placed.
    for (auto& record : sweepData) record.Update();
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::Dodge(const TargetInfoPtr& info, LAYER layer)
{
    Entities::INodeDestroyable* target = info->GetTarget();
    // The lane alternates waits and animations: Attack_Hit starts the dodge and Attack_Hit_End
    // finishes it, so both events must arrive for the lane to empty. The caller has already
    // checked that info and its target are not null.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge, true), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit_End), layer);
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge_End, false), layer);
    co_return;
}

Brasswick::Engine::Routine TaskSkillAttackConeAreaTargetSweepExecute::Disintegrate(const TargetInfoPtr& info, LAYER layer)
{
    Entities::INodeDestroyable* target = info->GetTarget();
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    // Impact runs while the steps are still being queued. An override has to append to this lane
    // if its effect is to play after the wait above.
    co_yield Impact(target, target->GetCenterPosition(), layer);
    auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, dynamic_cast<Entities::INodePlayer*>(item));
    disintegrate->SetStepLayer(layer);
    co_yield Task::Execute(disintegrate);
    // Keeps the lane busy for one more second, which also delays the end of the attack, as that
    // waits for the whole timeline.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(CORPSE_WAIT), layer);
}

} // namespace Cindral::Dungeon::Attacks::Tasks
