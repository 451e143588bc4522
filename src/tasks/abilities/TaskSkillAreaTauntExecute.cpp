/*
 * Plays an area taunt as a fixed sequence, with hooks through which the concrete taunt supplies
 * its gesture, sound and closing action. The base execution is yielded first, and the visual steps
 * are queued after it. The area effect is sized from the skill's default rule, and the same rule
 * drives a fresh search for the threat lines. The skill end task comes last, after the closing
 * hook.
 */
#include "tasks/abilities/TaskSkillAreaTauntExecute.h"

#include "data/BuffAggro.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/AreaRange.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/AreaTaunt.h"
#include "tasks/abilities/ThreatLine.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kGestureWait = 0.5f;
constexpr float kUntilHidden = -1.0f;
constexpr float kEndWait = 3.0f;
// The taunt's area effect is authored for a reach of 4 cells.
constexpr float kAreaAuthoredReach = 4.0f;

// Takes a pointer to a library field rather than a string, so the field is read only once the
// library is known to exist. Without a library the path is empty.
std::string EffectPath(std::string Lib::* field)
{
    const auto* library = Lib::Instance();
    return library ? library->*field : std::string();
}
} // namespace

Brasswick::Engine::Routine TaskSkillAreaTauntExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    co_yield TaskINodeSkillableSkillExecute::Execute();
    AppendStep(AbilitySteps::Trigger(owner, GetTrigger()));
    AppendGestureSound();
    AppendStep(AbilitySteps::Wait(kGestureWait));

    // A skill without a rule, or a rule without an area, gives reach 0 and so an effect scaled to
    // nothing; the rest of the sequence still plays.
    const auto rule = AbilityReach::DefaultRule(skill);
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    const float reach = area ? area->GetRange().Max() : 0.0f;
    const glm::vec3 centre = owner ? owner->GetCenterPosition() : glm::vec3(0.0f);
    auto taunt = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(EffectPath(&Lib::tauntArea), centre);
    // Uniform scale relative to the authored size: reach 4 gives 1.0, reach 6 gives 1.5 and reach
    // 2 gives 0.5.
    taunt->SetScale(glm::vec3(1.0f) * reach / kAreaAuthoredReach);
    AppendStep(taunt);
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::genericBuffAdded, owner));
    const auto buff = AreaTaunt::ReadBuff(skill);
    AppendStep(AreaTaunt::Text(owner, buff.get(), kUntilHidden));
    AppendThreatLines();
    AppendStep(AbilitySteps::Wait(kEndWait));
    // The hook runs after the closing wait is queued, so steps it appends come behind that wait.
    AppendBeforeEnd();
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

// From the enemies the rule finds now, not from those the aim marked.
void TaskSkillAreaTauntExecute::AppendThreatLines()
{
    Entities::INodeSkillable* owner = item;
    const auto rule = AbilityReach::DefaultRule(GetSkill());
    if (!owner || !rule) return;
    // Local to this call: the line steps receive positions, not the search or its results, so
    // nothing queued depends on it afterwards.
    Grids::TargetDestroyableSearch search(owner, rule);
    search.SearchTarget(false);
    const glm::vec3 to = owner->GetCenterPosition();
    for (const auto& result : search.GetTargets()) {
        // Results without a target are skipped. Each line runs from the enemy towards the owner.
        const Entities::INodeDestroyable* enemy = result ? result->GetTarget() : nullptr;
        if (enemy) AppendStep(ThreatLine::Between(enemy->GetCenterPosition(), to));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
