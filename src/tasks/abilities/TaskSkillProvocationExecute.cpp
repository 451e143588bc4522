/*
 * Fills in two hooks of the area taunt: the swing sound tied to the owner, and the step that
 * clears its trigger events.
 */
#include "tasks/abilities/TaskSkillProvocationExecute.h"

#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "tasks/abilities/AbilitySteps.h"
#include "timelines/StepNodeCleanTriggerEvents.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr const char* kSwingSound = "event:/ANIMATIONS_PERSONNAGES/DRUDGE/M_Anim_DRUDGE_Attack_Melee_MISSED";
}

void TaskSkillProvocationExecute::AppendGestureSound()
{
    AppendStep(AbilitySteps::Sound(kSwingSound, item));
}

void TaskSkillProvocationExecute::AppendBeforeEnd()
{
    // The step is queued even without an owner, and then receives a null node.
    AppendStep(std::make_shared<Blackbox::Steps::StepNodeCleanTriggerEvents>(item ? item->Get() : nullptr));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
