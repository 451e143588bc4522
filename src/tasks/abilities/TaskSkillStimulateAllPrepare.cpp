/*
 * Previews the gains over a fixed list of units. Initialize must run before Activate, as it fills
 * the targets and gains that ShowUi reads; HideUi walks the same list, so the marks put up are the
 * ones taken down. The owner is unselected during the aim and selected again after it.
 */
#include "tasks/abilities/TaskSkillStimulateAllPrepare.h"

#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kUntilHidden = -1.0f;
}

Brasswick::Engine::Routine TaskSkillStimulateAllPrepare::Initialize()
{
    targets = StimulateGains::Candidates(item);
    gains = StimulateGains::Read(GetSkill(), StimulateGains::READ::AIM);
    co_return;
}

void TaskSkillStimulateAllPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    ShowUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
}

void TaskSkillStimulateAllPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    HideUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
}

void TaskSkillStimulateAllPrepare::ShowUi()
{
    for (Entities::INodeControllable* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(unit));
        // Text may give null, in which case the unit keeps its mark without a text.
        if (auto text = gains.Text(unit, kUntilHidden)) AppendStep(text);
    }
}

void TaskSkillStimulateAllPrepare::HideUi()
{
    for (Entities::INodeControllable* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(unit));
        // Sent for units without a text too; the texts are shown with kUntilHidden and rely on
        // this step to go.
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
    }
}

} // namespace Cindral::Dungeon::Abilities::Tasks
