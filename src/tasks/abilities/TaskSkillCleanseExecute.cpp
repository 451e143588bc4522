/*
 * Strips burn, acid and Zorrik movement buffs from the target after a prayer and a text. Each kind
 * is handled by its own pass of RemoveAll, which yields one removal task per buff. The base
 * execution comes near the end, after the removals, and the skill end follows it.
 */
#include "tasks/abilities/TaskSkillCleanseExecute.h"

#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffContainer.h"
#include "data/BuffZorrikMovement.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr const char* kTermCleansed = "Update1/Effects_HUD_Cleansed";
constexpr float kPrayWait = 1.3f;
constexpr float kTextDuration = 1.5f;
constexpr float kEndWait = 1.5f;
} // namespace

// Newest first, as the container walks them: a removal during the walk skips none.
template <class T>
Brasswick::Engine::Routine TaskSkillCleanseExecute::RemoveAll()
{
    Data::BuffContainer* buffs = target->FindBuffs();
    // A target without a buff container has nothing to remove, and the pass ends quietly.
    if (!buffs) co_return;
    // Held by value, so the buff stays alive while its removal task is yielded, even if the
    // container drops its own reference.
    for (std::shared_ptr<T> buff : buffs->Gets<T>()) {
        if (!buff) continue;
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(target, buff));
    }
}

Brasswick::Engine::Routine TaskSkillCleanseExecute::Execute()
{
    // Checked before anything is queued: without a target or an owner there is no gesture, no
    // removal, no base execution and no skill end.
    if (!target || !item) co_return;
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Praying));
    AppendStep(AbilitySteps::Wait(kPrayWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, target));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(target, kTextDuration);
    // Shown before the passes and whatever they find, so a target with none of the three kinds
    // gets the same text.
    text->SetLine1(AbilitySteps::Term(kTermCleansed), Entities::ColorConstant::upData);
    AppendStep(text);
    // One pass per kind, in sequence: a target with two burns and one acid yields two removals,
    // then one, then none.
    co_yield RemoveAll<Data::BuffBurn>();
    co_yield RemoveAll<Data::BuffAcid>();
    co_yield RemoveAll<Data::BuffZorrikMovement>();
    AppendStep(AbilitySteps::Wait(kEndWait));
    // The class's own base version, run once the buffs are gone and the closing wait is queued;
    // the skill end must still come after it.
    co_yield TaskINodeSkillableSkillExecute::Execute();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
