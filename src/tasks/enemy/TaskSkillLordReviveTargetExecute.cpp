/*
 * Raises the single unit carried by targetInfo. Execute yields the base task, turns the owner to
 * the target, queues the trigger, the wait for its event and the effect on the target, and leaves
 * the revival itself to a child task.
 */
#include "tasks/enemy/TaskSkillLordReviveTargetExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordReviveTargetExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    // Either the info or the unit it names may be null; both cases end below with no step queued.
    Entities::INodeDestroyable* target = targetInfo ? targetInfo->GetTarget() : nullptr;
    if (!owner || !target) co_return;
    Entities::Node* scene = owner->Get();

    AppendStep(AbilitySteps::LookAt(owner, targetInfo->GetTargetPoint(), false, false));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, Entities::NodeConfig::EVENT::VFX_Orb));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::umbrathHeal, target));
    std::shared_ptr<Blackbox::Tasks::ITask> revive = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(target);
    // Yielded, so the step that cleans the trigger events is appended after the child task has had
    // its turn.
    co_yield Task::Execute(std::move(revive));
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(scene));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
