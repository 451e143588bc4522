/*
 * Resets the Vessant behaviour of the owner's equipment, between the base execution and the skill
 * end. The gesture and effect are queued once for the owner, however many items are reset.
 */
#include "tasks/abilities/TaskSkillBlessAllExecute.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectEquipmentBehaviourVessantReset.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kEndWait = 1.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillBlessAllExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Interract));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    // Guards only the walk over the equipment; the closing wait and the skill end are yielded
    // either way.
    if (owner) {
        for (const auto& equipment : owner->GetEquipments().Gets()) {
            const auto vessant = equipment ? equipment->Get<Data::EquipmentBehaviourVessant>() : nullptr;
            // Empty entries and items without the behaviour are passed over. Of three items with
            // one Vessant among them, one reset is applied; with none, the gesture still plays.
            if (!vessant) continue;
            // Handed to Apply as a game effect, not queued with AppendStep like the visuals around
            // it.
            Apply(std::make_shared<Blackbox::GameEffects::GameEffectEquipmentBehaviourVessantReset>(equipment, vessant));
        }
    }
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
