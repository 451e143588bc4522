/*
 * Pays the skill, draws one heal for the target, plays the caster's repair animation with the heal
 * behind it, then shows the effect and waits. AbilitySteps builds the hit and the repair, while
 * this task sets their order around the caster's events. AddTargetInfo must have handed over a
 * target before the run; without one, or without a caster, only the payment takes place.
 */
#include "tasks/enemy/TaskSkillMitesHealExecute.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "timelines/StepWaitForNodeEvent.h"
#include "vfx/VFX.h"

#include <memory>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillMitesHealExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    // Paid before anything is shown, whatever attack kind the caller set.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* caster = item;
    Entities::Node* casterNode = caster ? caster->Get() : nullptr;
    Entities::INodeDestroyable* unit = target ? target->GetTarget() : nullptr;
    if (!casterNode || !unit) co_return;

    // The amounts are drawn and held to what the target lacks now: a full target gets a hit
    // without values and its life does not change.
    const std::shared_ptr<const Grids::IHitInfo> heal = AbilitySteps::HealHit(target);
    AppendStep(AbilitySteps::LookAt(caster, unit->GetCenterPosition(), false, false));
    AppendStep(AbilitySteps::Trigger(caster, NodeConfig::TRIGGER::Repair));
    // The repair is appended behind this wait, so it comes after the animation's Repair_End and
    // not at its start.
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(casterNode, NodeConfig::EVENT::Repair_End));
    Brasswick::Engine::Routine repair = AbilitySteps::Repair(*this, unit, heal);
    co_yield std::move(repair);

    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string path = library ? library->heal : std::string();
    auto effect = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(path, unit->GetCenterPosition());
    const float size = static_cast<float>(unit->GetSize());
    // The effect spreads with the unit's size but keeps its height: size 2 gives the scale (2, 1,
    // 2).
    effect->SetScale(glm::vec3(size, 1.0f, size));
    AppendStep(effect);
    // Has to follow the wait on Repair_End; placed before it, the cleaning could take away the
    // event the wait needs.
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(casterNode));
    AppendStep(AbilitySteps::Wait(END_WAIT));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
