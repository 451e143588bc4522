/*
 * Runs the base class's execution first, then queues the caster's effect, its trigger, the wait
 * for the orb event and a pause before handing over to the floor task. The event clean-up and
 * closing pause are appended only after that task has been yielded, so they end the sequence.
 */
#include "tasks/enemy/TaskSkillQuickMetalRandomExecute.h"

#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskQuickMetalReconfigure.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillQuickMetalRandomExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    // The owner is tested after the base has run, so a task without one adds nothing of its own.
    if (!owner) co_return;
    Entities::Node* scene = owner->Get();

    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::quickMetal, owner));
    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Special_Ability));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::VFX_Orb));
    AppendStep(AbilitySteps::Wait(ORB_WAIT));

    std::shared_ptr<Blackbox::Tasks::ITask> floor = std::make_shared<Interactive::Tasks::TaskQuickMetalReconfigure>();
    co_yield Task::Execute(std::move(floor));

    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(scene));
    AppendStep(AbilitySteps::Wait(END_WAIT));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
