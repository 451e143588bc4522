/*
 * Runs the aim of the blessing, from search to confirmed click. Initialize takes the targets from
 * one search, and the display and hover checks then use that list without searching again.
 * Hovering sets currentTarget through the highlight, and a click is accepted only for that unit,
 * so hover must come before selection. Input reaches the task only while it is subscribed, which
 * Activate and Deactivate switch.
 */
#include "tasks/abilities/TaskSkillBlessPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/TaskConfig.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "framework/Delegates/Delegate.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/abilities/TaskSkillBlessExecute.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDObjectHide.h"
#include "ui/input/InputInterpreterINodeControllable.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// Names the disc: ShowUI creates it under this id and HideUI hides it by the same id, so the two
// must match.
constexpr const char* kRepairId = "Repair";
}

TaskSkillBlessPrepare::TaskSkillBlessPrepare() = default;
TaskSkillBlessPrepare::TaskSkillBlessPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}
TaskSkillBlessPrepare::~TaskSkillBlessPrepare()
{
    // The delegates hold a pointer to this object, so they must not outlive it. After a normal
    // Deactivate the call does nothing.
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillBlessPrepare::Initialize()
{
    targetSearch = AbilityReach::Search(item, GetSkill());
    // Stays empty when there is no search, so no unit counts as a result and no click can confirm.
    if (targetSearch) targetsInRange = targetSearch->GetTargets();
    ShowUI();
    co_return;
}

void TaskSkillBlessPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillBlessPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    // Input is cut before the display is cleared, so a hover cannot bring back a highlight that
    // HideUI has just removed.
    Subscribe(false);
    HideUI();
}

void TaskSkillBlessPrepare::ShowUI()
{
    // The owner loses its own selection mark while aiming; HideUI gives it back.
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (const auto& result : targetsInRange) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(result->GetTarget()));
    AppendStep(AbilityReach::Disc(kRepairId, &Brasswick::Libraries::ShapeLibrary::prefabSupportRadius, item, GetSkill()));
    if (targetSearch) AppendStep(AbilityReach::Cells(*targetSearch, Entities::ColorConstant::supportColor));
}

void TaskSkillBlessPrepare::HideUI()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    for (const auto& result : targetsInRange) AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(result->GetTarget()));
    AppendStep(std::make_shared<Timelines::StepHUDObjectHide>(kRepairId));
    Append(highlight.Clear());
    // Forgets the hovered unit along with its highlight, so a later click needs a new hover first.
    currentTarget = nullptr;
    if (targetSearch) AppendStep(AbilityReach::HideCells(*targetSearch));
}

bool TaskSkillBlessPrepare::IsResult(const Entities::INodeControllable* node) const
{
    // The targets are stored as destroyables, so the node is cast before pointers are compared. A
    // null node, or one that is not destroyable, casts to null and is no result.
    const auto* unit = dynamic_cast<const Entities::INodeDestroyable*>(node);
    if (!unit) return false;
    for (const auto& result : targetsInRange) {
        if (result->GetTarget() == unit) return true;
    }
    return false;
}

void TaskSkillBlessPrepare::OnHovered(Entities::INodeControllable* node)
{
    Append(highlight.Hover(node, IsResult(node)));
    // Set from the highlight's state after the hover, not from the node alone: a node that leaves
    // nothing highlighted clears the target.
    currentTarget = highlight.Current() ? node : nullptr;
}

void TaskSkillBlessPrepare::Append(const HoverHighlight::Steps& steps)
{
    for (const auto& step : steps) AppendStep(step);
}

void TaskSkillBlessPrepare::OnSelected(Entities::INodeControllable* node)
{
    // The click on the hovered candidate is the confirmation; any other click is ignored.
    if (!node || node != currentTarget) return;
    // Passes the clicked node itself, already proven equal to currentTarget, so the execution
    // keeps its target even after HideUI clears the field.
    StartBlackboxRoutine(Task::Execute(std::make_shared<TaskSkillBlessExecute>(item, GetSkill(), node)));
}

void TaskSkillBlessPrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless: a second Subscribe(true) would otherwise add both handlers
    // twice and make one click start two executions.
    if (add == subscribed) return;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeControllable>();
    // Built anew on each call from the same object and methods, so removal passes delegates
    // equivalent to those added.
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> hovered{this, &TaskSkillBlessPrepare::OnHovered};
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> selected{this, &TaskSkillBlessPrepare::OnSelected};
    if (units) {
        if (add) {
            units->OnHovered.Add(hovered);
            units->OnSelected.Add(selected);
        } else {
            units->OnHovered.Remove(hovered);
            units->OnSelected.Remove(selected);
        }
    }
    subscribed = add;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
