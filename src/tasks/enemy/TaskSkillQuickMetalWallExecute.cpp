/*
 * Runs the base class's execution, then queues the trigger, the wait for the orb event and the
 * effect, and yields the floor task. The event clean-up and closing pause are appended after that
 * task, so they end the sequence.
 */
#include "tasks/enemy/TaskSkillQuickMetalWallExecute.h"

#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskQuickMetalWall.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillQuickMetalWallExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;
    Entities::Node* scene = owner->Get();

    AppendStep(AbilitySteps::Trigger(owner, NodeConfig::TRIGGER::Special_Ability));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::VFX_Orb));
    // The point is fixed when the step is queued, and the offset is added along the world axes
    // whatever way the caster faces: a centre of (5, 1, 5) gives (4.25, 1, 5.4).
    const glm::vec3 point = owner->GetCenterPosition() + EFFECT_OFFSET;
    AppendStep(AbilitySteps::EffectAt(&Brasswick::Libraries::VFXLibrary::quickMetal, point));

    std::shared_ptr<Blackbox::Tasks::ITask> floor = std::make_shared<Interactive::Tasks::TaskQuickMetalWall>();
    co_yield Task::Execute(std::move(floor));

    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(scene));
    AppendStep(AbilitySteps::Wait(END_WAIT));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
