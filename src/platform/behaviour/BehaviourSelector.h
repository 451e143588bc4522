#pragma once

#include "platform/behaviour/CompositeNode.h"

namespace Brasswick::Engine {

// The tree composite "Selector". Succeeds at the first child that succeeds; fails when every child fails.
class BehaviourSelector : public CompositeNode {
protected:
    bool ContinuesAfter(TaskStatus childResult) const override { return childResult == TaskStatus::Failure; }
    TaskStatus ResultWhenAllRan() const override { return TaskStatus::Failure; }
};

} // namespace Brasswick::Engine
