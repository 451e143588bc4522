/*
 * Plays the support unit's revival of the chosen target. Once the base skill routine has run,
 * Execute queues the turn, sound, animation and effect, and ends by running a separate revive
 * task, which does the actual work.
 */
#include "tasks/enemy/TaskSkillUmbrathReviveTargetExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilUmbrath.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kSound = "event:/ANIMATIONS_PERSONNAGES/UMBRATH/M_Anim_UMBRATH_Kelvaith";
} // namespace

Brasswick::Engine::Routine TaskSkillUmbrathReviveTargetExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    Entities::INodeDestroyable* target = targetInfo ? targetInfo->GetTarget() : nullptr;
    // Classes derived from NodeVexilUmbrath pass this cast. A non-null target implies a set
    // targetInfo, used just below.
    if (!dynamic_cast<Entities::NodeVexilUmbrath*>(owner) || !target) co_return;

    AppendStep(AbilitySteps::LookAt(owner, targetInfo->GetTargetPoint(), false, false));
    AppendStep(AbilitySteps::Sound(kSound, owner));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::umbrathHeal, target));
    std::shared_ptr<Blackbox::Tasks::ITask> revive = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(target);
    // Yielded last, so the steps queued above go ahead of the revive. The Task:: qualifier names
    // the overload that runs another task, not this class's own Execute().
    co_yield Task::Execute(std::move(revive));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
