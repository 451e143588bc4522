/*
 * Builds a fixed list of objects that can be disabled, then lets input events choose among them.
 * Initialize fills the list, Activate wires the hover and click handlers, and Deactivate unwires
 * them and clears the highlight. Both handlers test the object with IsCandidate, so the list
 * decides what reacts. A click on a listed object starts a routine that runs the execution and
 * then the skill's end.
 */
#include "tasks/abilities/TaskSkillOthrinTechPrepare.h"

#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "framework/Delegates/Delegate.h"
#include "grid/TargetInteractiveInfo.h"
#include "grid/TargetInteractiveSearch.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/TaskSkillOthrinTechExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "ui/input/InputInterpreterINodeInteractive.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

TaskSkillOthrinTechPrepare::TaskSkillOthrinTechPrepare() = default;
TaskSkillOthrinTechPrepare::TaskSkillOthrinTechPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}
// The delegates are bound to this aim by pointer, so one destroyed while still subscribed has to
// unwire them first.
TaskSkillOthrinTechPrepare::~TaskSkillOthrinTechPrepare()
{
    Subscribe(false);
}

// The owner's own interaction reach, not the skill's rule; the list is fixed from here on.
Brasswick::Engine::Routine TaskSkillOthrinTechPrepare::Initialize()
{
    // An owner that is no INodeHacker, or has no researcher, leaves the list empty, and
    // IsCandidate then refuses every object.
    auto* hacker = dynamic_cast<Entities::INodeHacker*>(item);
    auto researcher = hacker ? hacker->GetTargetResearcher() : nullptr;
    if (!researcher) co_return;
    search = std::make_shared<Grids::TargetInteractiveSearch>(item, researcher);
    search->SearchTarget(false);
    targetsInRange = search->GetTargets();
    // Entries that are null or have no object go too, which is what lets IsCandidate dereference
    // each info without a check.
    std::erase_if(targetsInRange, [](const std::shared_ptr<Grids::TargetInteractiveInfo>& info) {
        const Entities::INodeInteractive* object = info ? info->GetTarget() : nullptr;
        return !object || !object->IsActive() || !object->CanDisable();
    });
}

void TaskSkillOthrinTechPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    Subscribe(true);
}

void TaskSkillOthrinTechPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    Subscribe(false);
    Append(highlight.Clear());
    currentTarget = nullptr;
}

bool TaskSkillOthrinTechPrepare::IsCandidate(const Entities::INodeInteractive* object) const
{
    if (!object) return false;
    return std::any_of(targetsInRange.begin(), targetsInRange.end(),
                       [object](const auto& info) { return info->GetTarget() == object; });
}

void TaskSkillOthrinTechPrepare::OnHovered(Entities::INodeInteractive* object)
{
    Append(highlight.Hover(object, IsCandidate(object)));
    // The highlight decides: the object is kept only if something is still highlighted after the
    // hover was handled.
    currentTarget = highlight.Current() ? object : nullptr;
}

void TaskSkillOthrinTechPrepare::OnSelected(Entities::INodeInteractive* object)
{
    if (!IsCandidate(object)) return;
    StartBlackboxRoutine(Selected(object));
}

Brasswick::Engine::Routine TaskSkillOthrinTechPrepare::Selected(Entities::INodeInteractive* object)
{
    // Taken before the first wait: once the execution starts, this aim is dropped.
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    co_yield Task::Execute(std::make_shared<TaskSkillOthrinTechExecute>(owner, skill, object));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

void TaskSkillOthrinTechPrepare::Subscribe(bool add)
{
    // Repeated calls do nothing: a Deactivate followed by the destructor unwires once, and a
    // second Activate does not wire the handlers twice.
    if (add == subscribed) return;
    auto* objects = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeInteractive>();
    using Self = TaskSkillOthrinTechPrepare;
    if (objects) {
        objects->OnHovered.Wire(add, Brasswick::Delegates::Delegate<Entities::INodeInteractive*>(this, &Self::OnHovered));
        objects->OnSelected.Wire(add, Brasswick::Delegates::Delegate<Entities::INodeInteractive*>(this, &Self::OnSelected));
    }
    subscribed = add;
}

void TaskSkillOthrinTechPrepare::Append(const HoverHighlight::Steps& steps)
{
    for (const auto& step : steps) AppendStep(step);
}

} // namespace Cindral::Dungeon::Abilities::Tasks
