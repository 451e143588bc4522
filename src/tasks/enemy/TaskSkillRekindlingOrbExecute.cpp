/*
 * Raises the caster's orb, then revives the units found by one search, and ends by cleaning the
 * caster's trigger events. Each revival is a child task yielded from this routine, so the effects
 * and revivals alternate unit by unit.
 */
#include "tasks/enemy/TaskSkillRekindlingOrbExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillRekindlingOrbExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    // Without an owner only the base class's execution has run.
    if (!owner) co_return;
    Entities::Node* scene = owner->Get();

    // The orb rises through the whole animation state; the revivals wait for its release.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(owner, NodeConfig::TRIGGER::Special_Ability, false));
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::VFX_Orb));

    // The list is taken once, before the first revival, so a unit that becomes revivable during
    // the loop is not picked up. An empty list skips the loop, and the orb still plays with its
    // clean-up and end wait.
    const auto dead = Config::SearchINodeDestroyableFactory::GetAllReviveable();
    for (Entities::INodeDestroyable* unit : dead) {
        AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::blinkShifting, unit));
        std::shared_ptr<Blackbox::Tasks::ITask> revive = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(unit);
        // Yielding inside the loop puts this revival ahead of the next unit's effect.
        co_yield Task::Execute(std::move(revive));
    }

    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(scene));
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
