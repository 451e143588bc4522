/*
 * Brackets the aim with HUD steps: activation runs the base class first, then trades the owner's
 * selection mark for a hover on each affected unit, and deactivation queues the opposite steps.
 * The units come from TaskSkillFleshProtocolsExecute::Affected on each call, so a change to that
 * filter changes the highlight as well as the buffs.
 */
#include "tasks/abilities/TaskSkillFleshProtocolsPrepare.h"

#include "entities/INodeControllable.h"
#include "tasks/abilities/TaskSkillFleshProtocolsExecute.h"
#include "timelines/StepHUDINodeHover.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnHover.h"
#include "timelines/StepHUDINodeUnSelect.h"

namespace Cindral::Dungeon::Abilities::Tasks {

void TaskSkillFleshProtocolsPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    ShowUI();
}

void TaskSkillFleshProtocolsPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    HideUI();
}

void TaskSkillFleshProtocolsPrepare::ShowUI()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (Entities::INodeControllable* unit : TaskSkillFleshProtocolsExecute::Affected()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeHover>(unit));
    }
}

void TaskSkillFleshProtocolsPrepare::HideUI()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    for (Entities::INodeControllable* unit : TaskSkillFleshProtocolsExecute::Affected()) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnHover>(unit));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
