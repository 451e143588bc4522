/*
 * Centres the camera on the owner, plays its prayer, yields to the base execution for the payment,
 * then adds the buff effect and runs the task that ends the skill. Owner and skill are copied to
 * locals first, so what follows the payment does not read them from the task again.
 */
#include "tasks/abilities/TaskSkillWeaponCostFreeExecute.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kPrayWait = 1.3f;
constexpr float kCameraTolerance = 2.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillWeaponCostFreeExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    // Without an owner the camera is sent to the world origin, which avoids dereferencing a null
    // pointer.
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                   owner ? owner->GetCenterPosition() : glm::vec3(0.0f),
                                                                   kCameraTolerance));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // Appended after the payment has been yielded, so the effect follows the payment, with the
    // skill's end last.
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
