/*
 * Runs the base execution, then queues the turn, gesture and waits on the owner around the subtask
 * that disables the target.
 */
#include "tasks/abilities/TaskSkillOthrinTechExecute.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr float kTurnWait = 0.5f;
constexpr float kWorkWait = 1.5f;
constexpr float kEndWait = 0.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillOthrinTechExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    if (target) AppendStep(AbilitySteps::LookAt(owner, target->GetCenterPosition(), false, true));
    AppendStep(AbilitySteps::Wait(kTurnWait));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Interract));
    AppendStep(AbilitySteps::Wait(kWorkWait));
    // A null target skips only the turn and the disabling; the gesture and the three waits still
    // run, 0.5 + 1.5 + 0.5 = 2.5 of waiting.
    if (target) co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(target));
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
