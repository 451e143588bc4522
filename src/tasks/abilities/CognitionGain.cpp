/*
 * Works out how many cognition points an ability yields, gives them through a task and builds the
 * texts that report them. An amount usually starts as RuleValues, is summed by Draw, and is then
 * passed both to Give, which changes the points, and to a text, which only shows them. The gauge's
 * state is asked of the player constraints at each call and is not kept here.
 */
#include "tasks/abilities/CognitionGain.h"

#include "blackbox/Task.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "entities/INode.h"
#include "grid/IHitInfoDamage.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// Passed as the duration of the preview, which has no end time of its own and must be hidden by a
// step.
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermGain = "Effects/HUD_Gain_Cognition";
constexpr const char* kTermFull = "Effects/HUD_Error_Cognition_Full";
constexpr const char* kTermNothing = "Effects/HUD_Error_Cognition_Nothing_To_Collect";
using Lib = Brasswick::Libraries::VFXLibrary;

// Shared by the timed texts, so they all use the same line, colour and duration.
std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> Line3(Entities::INode* owner, std::string text)
{
    auto step = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(owner, CognitionGain::kTextDuration);
    step->SetLine3(std::move(text), Entities::ColorConstant::cognitionUIColor);
    return step;
}
} // namespace

int CognitionGain::Room()
{
    return Config::SearchNodePlayerConstraints::GetEmptyCognition();
}

bool CognitionGain::IsFull()
{
    return Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
}

int CognitionGain::Draw(const std::vector<const Grids::IHitInfoDamage*>& values)
{
    int sum = 0;
    for (const Grids::IHitInfoDamage* value : values) {
        // Ranges of 2 to 4 and 1 to 1 sum to between 3 and 5. Each call draws afresh, so an amount
        // that is both shown and given has to be drawn once and passed to both.
        if (value) sum += value->GetDamage().GetRandom();
    }
    return sum;
}

std::vector<const Grids::IHitInfoDamage*> CognitionGain::RuleValues(const Data::ISkill* skill)
{
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    std::vector<const Grids::IHitInfoDamage*> values = rule ? rule->GetValues() : std::vector<const Grids::IHitInfoDamage*>{};
    // A missing skill, behaviour or rule also leaves the list empty and is reported the same way.
    // Draw makes 0 of an empty list, so the caller can go on.
    if (values.empty()) ReportMissingValue(skill);
    // These are plain pointers that keep nothing alive, so they must not be held longer than the
    // object that owns the values.
    return values;
}

void CognitionGain::ReportMissingValue(const Data::ISkill* skill)
{
    Brasswick::Engine::Log::Error("Skill \"" + AbilitySteps::SkillName(skill) +
                                  "\": its first target rule has no value; the cognition it gives is 0");
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> CognitionGain::OwnerText(Entities::INode* owner, const char* term)
{
    return Line3(owner, AbilitySteps::Term(term));
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> CognitionGain::GainText(Entities::INode* owner, int amount)
{
    return Line3(owner, AbilitySteps::Term(kTermGain, {amount}));
}

// The term carries the amount that would have come: without it the text formats to nothing.
std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> CognitionGain::FullText(Entities::INode* owner, int amount)
{
    return Line3(owner, AbilitySteps::Term(kTermFull, {amount}));
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> CognitionGain::NothingToCollectText(Entities::INode* owner)
{
    return OwnerText(owner, kTermNothing);
}

std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> CognitionGain::PreviewText(Entities::INode* node, int amount)
{
    auto step = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    step->SetLine1(AbilitySteps::Term(kTermGain, {amount}), Entities::ColorConstant::cognitionUIColor);
    return step;
}

Brasswick::Engine::Routine CognitionGain::Give(Blackbox::Tasks::Task& task, int amount)
{
    // The amount is passed on as it is, without a look at Room or IsFull here. The task is held by
    // reference and must outlive the routine.
    co_yield task.Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerTacticalPointAdd>(Exploration::DungeonManager::GetCindral(), amount));
}

void CognitionGain::AppendShown(Blackbox::Tasks::Task& task, Entities::INode* owner, int amount)
{
    // These steps only show the gain; the points change through Give. The wait takes the same
    // constant as the text, so a new duration applies to both.
    task.AppendStep(AbilitySteps::EffectAtCentre(&Lib::cognitionExtractionAlone, owner));
    task.AppendStep(GainText(owner, amount));
    task.AppendStep(AbilitySteps::Wait(kTextDuration));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
