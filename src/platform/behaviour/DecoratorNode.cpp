/*
 * Runs the single child repeatedly while CanExecute allows, within a per-tick limit.
 */
#include "platform/behaviour/DecoratorNode.h"

namespace Brasswick::Engine {

TaskStatus DecoratorNode::Execute()
{
    if (Children().empty()) {
        return TaskStatus::Failure;
    }
    BehaviourNode& child = *Children().front();
    int runs = 0;
    while (true) {
        // A child left Running by an earlier tick is resumed without asking CanExecute or counting
        // as a new run.
        if (child.Status() != TaskStatus::Running) {
            if (!CanExecute()) {
                break;
            }
            // After 64 runs the 65th waits for the next tick.
            if (runs == kMaxChildRunsPerTick) {
                return TaskStatus::Running;
            }
            ++runs;
        }
        const TaskStatus result = child.Run();
        if (result == TaskStatus::Running) {
            return result;
        }
        lastChildResult = result;
        OnChildExecuted(result);
    }
    return lastChildResult == TaskStatus::Inactive ? TaskStatus::Failure : lastChildResult;
}

} // namespace Brasswick::Engine
