/*
 * Plays the skill once its aim is settled: one coroutine queues the animation, the sound, the area
 * effect and the life reveals in that order, then yields to the base routine, which takes the
 * payment. The units and the cell come in through the constructor and are not searched again, so
 * what the aim had found is what gets revealed. The skill's own data serves only to size the
 * effect.
 */
#include "tasks/abilities/TaskSkillNoiseReductorExecute.h"

#include "actions/ActionINodeDestroyableRevealLife.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/AreaRange.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr const char* kUseSound = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_NoiseReductor";
// The area effect is made for a reach of 4: a reach of m is drawn m / 4 as wide.
constexpr float kEffectReach = 4.0f;
} // namespace

TaskSkillNoiseReductorExecute::TaskSkillNoiseReductorExecute() = default;

// The infos stay shared with whoever else holds the list; the cell is a plain pointer that this
// task does not own.
TaskSkillNoiseReductorExecute::TaskSkillNoiseReductorExecute(Entities::INodeSkillable* owner, Data::ISkill* skill, TargetInfos targets,
                                                             Grids::GridNode* destination)
    : TaskINodeSkillableSkillExecute(owner, skill), targets(std::move(targets)), destination(destination)
{
}

TaskSkillNoiseReductorExecute::~TaskSkillNoiseReductorExecute() = default;

Brasswick::Engine::Routine TaskSkillNoiseReductorExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    // Nothing is queued yet and the base routine is not reached, so a task without an owner ends
    // unpaid.
    if (!owner) co_return;
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(PRAY_WAIT));
    AppendStep(AbilitySteps::Sound(kUseSound, owner));

    const Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    const float reach = area ? area->GetRange().Max() : 0.0f;
    const auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    // Without a cell or the library just the area effect is dropped; the reveals and the payment
    // still follow.
    if (destination && effects) {
        // Only the two ground axes are scaled and the height stays at 1: a reach of 6 gives 6 / 4
        // = 1.5, so a scale of (1.5, 1, 1.5).
        const float width = reach / kEffectReach;
        auto effect = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effects->vexilArea, destination->Position());
        effect->SetScale(glm::vec3(width, 1.0f, width));
        AppendStep(effect);
    }
    for (const auto& info : targets) {
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        // A null entry or one without a unit is passed over, and the others are still revealed.
        if (!unit) continue;
        AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericDebuffAdded, unit));
        auto reveal = std::make_shared<Actions::ActionINodeDestroyableRevealLife>(unit, false);
        reveal->SetInstant();
        AddAction(reveal);
    }
    AppendStep(AbilitySteps::Wait(REVEAL_WAIT));
    // Paid after the effect.
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

} // namespace Cindral::Dungeon::Abilities::Tasks
