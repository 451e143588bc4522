/*
 * Runs the aim as a loop between a stored target search and the unit input events. Initialize
 * fills the search, ShowUI and HideUI draw and clear from it, and OnHovered checks nodes against
 * it before setting the target that OnSelected compares with. Activate and Deactivate wire and
 * unwire those events, so hovers and clicks count between the two. A confirmed click starts the
 * execution task.
 */
#include "tasks/abilities/TaskSkillSpotLightSingleTargetPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/TaskConfig.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "framework/Delegates/Delegate.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilityReach.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillSpotLightSingleTargetExecute.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDObjectHide.h"
#include "ui/input/InputInterpreterINodeDestroyable.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// Shared by the disc's show and hide steps; with different ids the hide would miss the disc.
constexpr const char* kAggroId = "Aggro";
}

TaskSkillSpotLightSingleTargetPrepare::TaskSkillSpotLightSingleTargetPrepare() = default;
TaskSkillSpotLightSingleTargetPrepare::TaskSkillSpotLightSingleTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}
// The delegates hold a raw pointer to this task, so they must be unwired before it goes. After a
// normal Deactivate the call returns at once.
TaskSkillSpotLightSingleTargetPrepare::~TaskSkillSpotLightSingleTargetPrepare()
{
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillSpotLightSingleTargetPrepare::Initialize()
{
    // Must precede the new search: the cells and unit marks of an earlier one can be cleared only
    // while it is still held. On a first run the search is null, and just the highlight and the
    // disc are hidden.
    HideUI();
    search = AbilityReach::Search(item, GetSkill());
    ShowUI();
    co_return;
}

void TaskSkillSpotLightSingleTargetPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
}

void TaskSkillSpotLightSingleTargetPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    Subscribe(false);
    // Comes after the unsubscription, so no later hover can set the target again once it is
    // cleared.
    HideUI();
}

void TaskSkillSpotLightSingleTargetPrepare::ShowUI()
{
    AppendStep(AbilityReach::Disc(kAggroId, &Brasswick::Libraries::ShapeLibrary::prefabAttackRadius, item, GetSkill()));
    if (!search) return;
    AppendStep(AbilityReach::Cells(*search, Entities::ColorConstant::gridNodeEnemyColor));
    for (const auto& result : search->GetTargets()) AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(result->GetTarget()));
}

void TaskSkillSpotLightSingleTargetPrepare::HideUI()
{
    Append(highlight.Clear());
    // With a null target OnSelected ignores clicks until a candidate is hovered again.
    target = nullptr;
    AppendStep(std::make_shared<Timelines::StepHUDObjectHide>(kAggroId));
    if (!search) return;
    AppendStep(AbilityReach::HideCells(*search));
    for (const auto& result : search->GetTargets()) AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(result->GetTarget()));
}

// Compares by address against the search results; a null node or a missing search counts as no
// candidate.
bool TaskSkillSpotLightSingleTargetPrepare::IsResult(const Entities::INodeDestroyable* node) const
{
    if (!node || !search) return false;
    for (const auto& result : search->GetTargets()) {
        if (result->GetTarget() == node) return true;
    }
    return false;
}

void TaskSkillSpotLightSingleTargetPrepare::OnHovered(Entities::INodeDestroyable* node)
{
    Append(highlight.Hover(node, IsResult(node)));
    // Follows the highlight's own state, so a hover it did not accept leaves no target to click.
    target = highlight.Current() ? node : nullptr;
}

void TaskSkillSpotLightSingleTargetPrepare::OnSelected(Entities::INodeDestroyable* node)
{
    // The click on the hovered candidate is the confirmation; any other click is ignored.
    if (!node || node != target) return;
    AbilitySteps::PlayUseSound(GetSkill());
    // A candidate that holds no buffs goes on as none: the execution ends at once for it.
    auto execution =
        std::make_shared<TaskSkillSpotLightSingleTargetExecute>(item, GetSkill(), dynamic_cast<Entities::INodeBuffable*>(node));
    StartBlackboxRoutine(Task::Execute(execution));
}

void TaskSkillSpotLightSingleTargetPrepare::Subscribe(bool add)
{
    // Keeps wiring balanced: a second call with the same value does nothing, so no handler is
    // wired twice.
    if (add == subscribed) return;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeDestroyable>();
    using Self = TaskSkillSpotLightSingleTargetPrepare;
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*> hovered{this, &Self::OnHovered};
    const Brasswick::Delegates::Delegate<Entities::INodeDestroyable*> selected{this, &Self::OnSelected};
    if (units) {
        units->OnHovered.Wire(add, hovered);
        units->OnSelected.Wire(add, selected);
    }
    subscribed = add;
}

void TaskSkillSpotLightSingleTargetPrepare::Append(const HoverHighlight::Steps& steps)
{
    for (const auto& step : steps) AppendStep(step);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
