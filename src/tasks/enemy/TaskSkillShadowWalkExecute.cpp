/*
 * Runs the base class's execution, queues the buff effect and the text over the owner, then yields
 * the skill end task for the same owner and skill. Without an owner it stops after the base.
 */
#include "tasks/enemy/TaskSkillShadowWalkExecute.h"

#include "entities/ColorConstant.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermStealth = "DlcSchismar/Effects_HUD_Stealth";
constexpr float kTextDuration = 1.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillShadowWalkExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;

    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericBuffAdded, owner));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, kTextDuration);
    text->SetLine1(AbilitySteps::Term(kTermStealth), Entities::ColorConstant::upData);
    AppendStep(text);
    // Lasts as long as the text, 1.5 seconds, so the end task is queued behind the text's full
    // time and does not cut into it.
    AppendStep(AbilitySteps::Wait(kTextDuration));

    std::shared_ptr<Blackbox::Tasks::ITask> end = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, GetSkill());
    co_yield Task::Execute(std::move(end));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
