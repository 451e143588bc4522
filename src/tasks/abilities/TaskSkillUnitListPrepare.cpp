/*
 * Runs the pick-one-unit aim: Activate takes over the input and marks the listed units, clicks
 * move the preview from unit to unit, and Validate hands the shown unit to the derived class's
 * StartExecution. The state shared by these steps is lastNodeHovered, which OnSelected sets
 * through OnHovered, DoCancel clears and Validate reads. The target list has to be filled before
 * Activate, which marks just the units it finds there. Deactivate undoes the markers, the context
 * and the subscription.
 */
#include "tasks/abilities/TaskSkillUnitListPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "ui/contexts/GameContextBattleSkillCleanse.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Brasswick::GameSystems::Contexts::GameContextIndex;
} // namespace

template <class Unit>
TaskSkillUnitListPrepare<Unit>::~TaskSkillUnitListPrepare()
{
    // The pick listener is registered with this task's own pointer, so it must not outlive the
    // task. After a normal Deactivate this call does nothing.
    Subscribe(false);
}

template <class Unit>
Brasswick::Engine::Routine TaskSkillUnitListPrepare<Unit>::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleSkillCleanse::Instance(), GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    // The owner loses its select marker while the aim is on; Deactivate gives it back.
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (Unit* unit : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(unit));
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(false);
    // Either pointer may be null, and both may name the same unit, which then simply gets the hide
    // and unselect steps twice.
    for (Unit* unit : {lastNodeHovered, selectedTarget}) {
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    for (Unit* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

template <class Unit>
bool TaskSkillUnitListPrepare<Unit>::IsTarget(const Unit* node) const
{
    return node && std::find(targets.begin(), targets.end(), node) != targets.end();
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::OnSelected(Entities::INodeControllable* node)
{
    // A node without the Unit capability is ignored silently; the error step is kept for units
    // that have the capability but are not listed.
    auto* unit = dynamic_cast<Unit*>(node);
    if (!unit) return;
    if (!IsTarget(unit)) {
        AddStepError();
        return;
    }
    // A click goes through the hover path, so the clicked unit becomes the one that Validate acts
    // on.
    OnHovered(unit);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::OnHovered(Unit* node)
{
    // The old preview is removed before the new one is shown. Picking the same unit twice
    // therefore hides it, then selects and previews it again.
    if (lastNodeHovered) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(lastNodeHovered));
    }
    // Null is how DoCancel clears the pick; Validate then finds nobody and refuses.
    if (!node) {
        lastNodeHovered = nullptr;
        return;
    }
    if (!IsTarget(node)) return;
    lastNodeHovered = node;
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    ShowPreview(node);
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::Validate()
{
    if (!lastNodeHovered) {
        // A validation after a cancel (a queued button, a pad submit): nobody to act on.
        AddStepError();
        return;
    }
    AbilitySteps::PlayUseSound(GetSkill());
    StartExecution(lastNodeHovered);
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::DoCancel()
{
    OnHovered(nullptr);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

template <class Unit>
void TaskSkillUnitListPrepare<Unit>::Subscribe(bool add)
{
    // Repeated calls are harmless: two activations in a row register one listener, and a removal
    // without a registration does nothing.
    if (add == subscribed) return;
    AbilityInput::ListenToPick(this, add);
    subscribed = add;
}

// The member definitions live in this source file, so each Unit type used elsewhere needs an
// explicit instantiation here or it fails to link.
template class TaskSkillUnitListPrepare<Entities::INodeBuffable>;
template class TaskSkillUnitListPrepare<Entities::INodeDestroyable>;

} // namespace Cindral::Dungeon::Abilities::Tasks
