/*
 * Heals the units found by the skill's default rule within one camera framing. Execute yields the
 * base task, searches, frames the owner with its targets, queues text, trigger and effect, then
 * yields one repair per target. The steps that clean the trigger events and end the framing are
 * appended after the last repair.
 */
#include "tasks/enemy/TaskSkillLordHealAllExecute.h"

#include "blackbox/StepWait.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermReanimation = "HUD/ReanimationProtocol";
constexpr float kFramingSpeed = 10.0f;
constexpr float kTextDuration = 3.0f;
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillLordHealAllExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // The base task has already run by now; without an owner or a rule nothing else follows.
    if (!owner || !rule) co_return;

    Grids::TargetDestroyableSearch search(owner, rule);
    search.SearchTarget(false);
    // Held by value in the coroutine, so the framing and the heals below work through the same
    // list across the yields.
    const std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>> targets = search.GetTargets();

    // The owner comes first, so there is a point to frame even when the search finds nobody; three
    // targets give four points. An empty search does not stop the text and the effect either.
    std::vector<glm::vec3> points{owner->GetCenterPosition()};
    for (const auto& target : targets) {
        if (target && target->GetTarget()) points.push_back(target->GetTarget()->GetCenterPosition());
    }
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsStart>(camera, points, kFramingSpeed));
    AppendStep(AbilitySteps::WhiteText(owner, kTextDuration, AbilitySteps::Term(kTermReanimation)));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    Entities::Node* scene = owner->Get();
    // Sits between the trigger and the effect, so the effect is queued behind the event rather
    // than directly behind the trigger.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, Entities::NodeConfig::EVENT::VFX_Orb));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::lordHealAll, owner));

    for (const auto& target : targets) {
        Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
        if (!unit) continue;
        // Each heal is drawn and held to its unit's maxima when its turn comes.
        const std::shared_ptr<const Grids::IHitInfo> heal = AbilitySteps::HealHit(target);
        Brasswick::Engine::Routine repair = AbilitySteps::Repair(*this, unit, heal);
        co_yield std::move(repair);
    }

    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(scene));
    // Closes the framing opened by the Start step, on the same camera.
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenterViewPointsEnd>(camera));
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
