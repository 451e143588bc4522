/*
 * Moves the unit by setting the plan's destination on the skill's teleport execution and running
 * it. GetTask does the lookup and the cast, and serves both the pre-check and the run.
 */
#include "ai/ActionSkillTeleport.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "platform/core/Log.h"
#include "tasks/enemy/ITaskINodeSkillableTeleport.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"

namespace Cindral::Dungeon::AI {

void ActionSkillTeleport::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeControllableSkill::LoadFields(fields);
    BindPlan(fields);
}

std::shared_ptr<Enemy::Tasks::ITaskINodeSkillableTeleport> ActionSkillTeleport::GetTask()
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    auto execution = tasks ? tasks->GetTaskExecute() : nullptr;
    // A null execution casts to null as well, so a skill without one takes the same error path and
    // is logged as "none".
    auto teleport = std::dynamic_pointer_cast<Enemy::Tasks::ITaskINodeSkillableTeleport>(execution);
    if (!teleport) {
        Brasswick::Engine::Log::Error(Name() + ":");
        Brasswick::Engine::Log::Error((execution ? execution->ToString() : std::string("none"))
                                      + " must implement the ITaskINodeSkillableTeleport");
    }
    return teleport;
}

bool ActionSkillTeleport::IsFailure()
{
    if (ActionINodeControllableSkill::IsFailure()) return true;
    const auto plan = Plan();
    // The plan is tested before GetTask, so a missing plan or destination fails without logging
    // the teleport errors.
    if (!plan || !plan->Destination() || !plan->Destination()->node) return true;
    return !GetTask();
}

Brasswick::Engine::Routine ActionSkillTeleport::Task()
{
    // This is a second request to the skill: the execution obtained in IsFailure was only tested
    // and then dropped.
    auto teleport = GetTask();
    if (teleport) teleport->SetDestination(Plan()->Destination()->node->Position());
    return RunTask(teleport, Name());
}

} // namespace Cindral::Dungeon::AI
