/*
 * Plays the prayer and gives the owner cognition, or refuses when the gauge is already full. The
 * free room is measured once, and that same number drives both the gain and what is shown for it.
 * Either branch runs the skill's end task as its last act.
 */
#include "tasks/abilities/TaskSkillPactOfTheMachineExecute.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/CognitionGain.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr const char* kDisableSound = "event:/UI/UI_ARMES_et_UTILITIES/UI_DISABLE_Arme_et_Utilities/M_UI_Utilities_Disable";
constexpr float kCameraTolerance = 2.0f;
constexpr float kPrayWait = 1.3f;
} // namespace

Brasswick::Engine::Routine TaskSkillPactOfTheMachineExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    // Without an owner nothing is queued and the end task is not run either.
    if (!owner) co_return;
    // It must stay ahead of the base execution: with 7 of 10 in the gauge and a payment of 1, room
    // stays 3 and the gauge ends at 9.
    const int room = CognitionGain::Room();
    if (CognitionGain::IsFull()) {
        AppendStep(CognitionGain::FullText(owner, room));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(kDisableSound));
        AddStepError();
        AppendStep(AbilitySteps::Wait(CognitionGain::kTextDuration));
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
        co_return;
    }
    AppendStep(AbilitySteps::CameraCentre(owner->GetCenterPosition(), kCameraTolerance));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield CognitionGain::Give(*this, room);
    CognitionGain::AppendShown(*this, owner, room);
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
