/*
 * Wraps the shared buffing routine in a shield animation. Execute queues the trigger and the wait
 * for its hit event, awaits the base routine, which calls BuffAdded for each unit, then queues the
 * clean-up and a closing wait. The order of these calls is the order in which the steps enter the
 * timeline.
 */
#include "tasks/enemy/TaskSkillDeflectionShieldExecute.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetBuffableInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <string>

namespace Cindral::Dungeon::Enemy::Tasks {

using Abilities::Tasks::AbilitySteps;

Brasswick::Engine::Routine TaskSkillDeflectionShieldExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::DeflectionShield));
    // Queued ahead of the base routine so that the buff effects, appended later without a lane of
    // their own, follow the hit event.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(owner->Get(), Entities::NodeConfig::EVENT::Attack_Hit));
    co_yield TaskSkillBuffTargetExecute::Execute();
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(owner->Get()));
    AppendStep(AbilitySteps::Wait(END_WAIT));
}

Brasswick::Engine::Routine TaskSkillDeflectionShieldExecute::BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target)
{
    Entities::INodeBuffable* unit = target ? target->GetTarget() : nullptr;
    if (!unit) co_return;
    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->genericBuffAdded : std::string();
    auto effect = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, unit->GetCenterPosition());
    // Parenting makes the effect move with the unit; without a pivot it simply plays at the centre
    // position taken here.
    if (Brasswick::Engine::GameObject* pivot = unit->GetPivot()) effect->SetParent(&pivot->GetTransform());
    AppendStep(effect);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
