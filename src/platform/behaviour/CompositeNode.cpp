/*
 * Runs children in order, keeping its place in current between ticks.
 */
#include "platform/behaviour/CompositeNode.h"

namespace Brasswick::Engine {

TaskStatus CompositeNode::Execute()
{
    const auto& children = Children();
    while (current < children.size()) {
        const TaskStatus result = children[current]->Run();
        // current stays put, so the next tick resumes this child, not the first.
        if (result == TaskStatus::Running) {
            return result;
        }
        if (!ContinuesAfter(result)) {
            return result;
        }
        ++current;
    }
    return ResultWhenAllRan();
}

} // namespace Brasswick::Engine
