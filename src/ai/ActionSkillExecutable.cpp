/*
 * Runs the skill's own untargeted execution. The inherited update refuses a missing skill, so Task
 * reads it without a test.
 */
#include "ai/ActionSkillExecutable.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine ActionSkillExecutable::Task()
{
    const auto* tasks = skill->GetBehaviourTask();
    return RunTask(tasks ? tasks->GetTaskExecute() : nullptr, Name());
}

} // namespace Cindral::Dungeon::AI
