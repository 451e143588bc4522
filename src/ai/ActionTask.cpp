/*
 * Drives an action node from its first update to its end. OnUpdate runs the pre-checks, takes the
 * routine from Task and hands it, wrapped by Completion, to the task manager. Later updates only
 * read the flags that ExecuteTask and the completion routine set.
 */
#include "ai/ActionTask.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"

#include <utility>

namespace Cindral::Dungeon::AI {

using Brasswick::Engine::Routine;
using Brasswick::Engine::TaskStatus;

// The handle owns a pointer to the node, not the node, so it expires with this object.
ActionTask::ActionTask() : self(std::make_shared<ActionTask*>(this)) {}

ActionTask::~ActionTask() = default;

void ActionTask::OnStart()
{
    // taskCompleted stays: the completion routine clears it when a new task starts.
    taskStarted = false;
}

TaskStatus ActionTask::OnUpdate()
{
    if (taskStarted) {
        return taskCompleted ? TaskStatus::Success : TaskStatus::Running;
    }
    if (IsFailure()) {
        return TaskStatus::Failure;
    }
    // Tested before ExecuteTask sets taskStarted, so this failure leaves the node unstarted.
    if (!Blackbox::BlackboxManager::GetRoutine()) {
        Brasswick::Engine::Log::Error("Behaviour '" + (Owner() ? Owner()->Name() : std::string()) + "', node '" + Name()
                                      + "': no task manager to run the action's task; the action fails");
        return TaskStatus::Failure;
    }
    ExecuteTask(Task());
    return TaskStatus::Running;
}

Routine ActionTask::Task()
{
    co_return;
}

void ActionTask::ExecuteTask(Routine task)
{
    // Set before the hand-over, because the routine is already stepped inside the next call.
    taskStarted = true;
    Blackbox::BlackboxManager::StartBlackboxRoutine(Execute(std::move(task)));
}

Routine ActionTask::Execute(Routine task)
{
    return Completion(self, std::move(task));
}

Routine ActionTask::Completion(std::weak_ptr<ActionTask*> node, Routine task)
{
    // The lock covers this write only; the node may be destroyed during the yields below.
    if (auto live = node.lock()) {
        (*live)->taskCompleted = false;
    }
    co_yield std::move(task);
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    Complete(node);
}

void ActionTask::Complete(const std::weak_ptr<ActionTask*>& node)
{
    if (auto live = node.lock()) {
        (*live)->taskCompleted = true;
    }
}

Routine ActionTask::RunTask(std::shared_ptr<Blackbox::Tasks::ITask> task, std::string creator)
{
    // The completion routine still goes on to its timeline wait and marks the node completed.
    if (!task) co_return;
    task->CreateBy(std::move(creator));
    co_yield Blackbox::BlackboxManager::Execute(std::move(task));
}

TaskStatus ActionTask::CheckTask() const
{
    if (!taskStarted) return TaskStatus::Inactive;
    return taskCompleted ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace Cindral::Dungeon::AI
