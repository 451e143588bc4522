#pragma once

#include "platform/behaviour/CompositeNode.h"

namespace Brasswick::Engine {

// Succeeds when every child succeeds; stops at the first failure.
class Sequence : public CompositeNode {
protected:
    bool ContinuesAfter(TaskStatus childResult) const override { return childResult == TaskStatus::Success; }
    TaskStatus ResultWhenAllRan() const override { return TaskStatus::Success; }
};

} // namespace Brasswick::Engine
