/*
 * Shows the coming heal over the owner for as long as the aim is active. Initialize sets the
 * value, Activate formats it into the text, and Deactivate queues the steps that take the marks
 * and the text away again.
 */
#include "tasks/abilities/TaskSkillKyrathiRestorationProtocolPrepare.h"

#include "entities/INodeSkillable.h"
#include "grid/DamageConstant.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
// Passed as a duration to give the text no timed end; the force-hide step in Deactivate removes
// it.
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermRepair = "HUD/RepairValue";
} // namespace

Brasswick::Engine::Routine TaskSkillKyrathiRestorationProtocolPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillKyrathiRestorationProtocolPrepare::Initialize()
{
    // Feeds only the aim's text. The execution class declares its own HEAL_VALUE, also 3, so the
    // two must change together.
    healValue = HEAL_VALUE;
    co_return;
}

void TaskSkillKyrathiRestorationProtocolPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(item));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, kUntilHidden);
    text->SetLineDamage(AbilitySteps::Term(kTermRepair, {healValue}), Grids::DamageConstant::DAMAGE_TYPE::HEALTH);
    AppendStep(text);
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
}

void TaskSkillKyrathiRestorationProtocolPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(item));
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(item));
    // Gives back the plain selection that Activate took off, after the special mark is gone.
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
