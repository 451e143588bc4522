/*
 * Plays the support unit's healing skill on the chosen target. After the base skill routine,
 * Execute fixes the heal, queues the turn, sound, animation and effect, and then hands that same
 * heal to Repair, so what is applied is what was drawn at the start.
 */
#include "tasks/enemy/TaskSkillUmbrathHourwellExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilUmbrath.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kSound = "event:/ANIMATIONS_PERSONNAGES/UMBRATH/M_Anim_UMBRATH_Hourwell";
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillUmbrathHourwellExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::INodeDestroyable* target = targetInfo ? targetInfo->GetTarget() : nullptr;
    // A non-null target also means targetInfo is set, which the calls below rely on. Stopping here
    // leaves the base routine's work done but plays and heals nothing.
    if (!dynamic_cast<Entities::NodeVexilUmbrath*>(owner) || !target) co_return;

    // The amounts are drawn and held to the target's maxima now, before anything plays.
    const std::shared_ptr<const Grids::IHitInfo> heal = AbilitySteps::HealHit(targetInfo);
    AppendStep(AbilitySteps::LookAt(owner, targetInfo->GetTargetPoint(), false, false));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::umbrathBuff, target));
    co_yield AbilitySteps::Repair(*this, target, heal);
    // Queued after the repair has been yielded, so the pause closes the skill.
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
