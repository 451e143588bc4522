#pragma once

#include "platform/behaviour/CompositeNode.h"

namespace Brasswick::Engine {

// The tree composite "Sequence". Succeeds when every child succeeds; stops at the first failure.
class BehaviourSequence : public CompositeNode {
protected:
    bool ContinuesAfter(TaskStatus childResult) const override { return childResult == TaskStatus::Success; }
    TaskStatus ResultWhenAllRan() const override { return TaskStatus::Success; }
};

} // namespace Brasswick::Engine
