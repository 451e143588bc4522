/*
 * Previews the gains on the owner alone. Initialize reads them from the skill and must come before
 * Activate, whose ShowUi turns them into a text. Deactivate takes down the mark and the text, then
 * restores the owner's ordinary selection, which Activate had removed.
 */
#include "tasks/abilities/TaskSkillStimulateOwnerPrepare.h"

#include "entities/INodeSkillable.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// Passed as the text's duration; HideUi is what removes the text.
constexpr float kUntilHidden = -1.0f;
}

Brasswick::Engine::Routine TaskSkillStimulateOwnerPrepare::Initialize()
{
    gains = StimulateGains::Read(GetSkill(), StimulateGains::READ::AIM);
    co_return;
}

void TaskSkillStimulateOwnerPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    ShowUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
}

void TaskSkillStimulateOwnerPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    HideUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
}

void TaskSkillStimulateOwnerPrepare::ShowUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(item));
    // A null text means there is nothing to show, and the mark stands alone.
    if (auto text = gains.Text(item, kUntilHidden)) AppendStep(text);
}

void TaskSkillStimulateOwnerPrepare::HideUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(item));
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(item));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
