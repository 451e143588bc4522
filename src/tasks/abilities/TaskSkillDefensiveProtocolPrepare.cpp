/*
 * Reads the armour gains from the skill and keeps them shown over the owner for as long as the aim
 * is active.
 */
#include "tasks/abilities/TaskSkillDefensiveProtocolPrepare.h"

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

Brasswick::Engine::Routine TaskSkillDefensiveProtocolPrepare::Initialize()
{
    // Must run before ShowUi, which builds its text from these stored gains rather than from the
    // skill.
    gains = ArmorGainText::Read(GetSkill());
    co_return;
}

void TaskSkillDefensiveProtocolPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    ShowUi();
    // The plain selection mark gives way to the one ShowUi has queued; Deactivate swaps them back
    // in the same order.
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
}

void TaskSkillDefensiveProtocolPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    HideUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
}

void TaskSkillDefensiveProtocolPrepare::ShowUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(item));
    AppendStep(gains.Text(item, kUntilHidden));
}

void TaskSkillDefensiveProtocolPrepare::HideUi()
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(item));
    // The text was shown with no end of its own, so it would stay over the owner without this
    // step.
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(item));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
