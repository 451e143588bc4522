#pragma once

#include "platform/behaviour/ParentNode.h"

namespace Brasswick::Engine {

// A node over one child. Before every run of the child it asks CanExecute (by default: only
// when the child has not finished in this run of the decorator); after each result it calls
// OnChildExecuted. When CanExecute says no, the decorator ends with its child's last result
// (Failure when the child never ran). A child that keeps finishing within one tick is run at
// most kMaxChildRunsPerTick times per tick; the decorator then goes on in the next tick.
class DecoratorNode : public ParentNode {
public:
    static constexpr int kMaxChildRunsPerTick = 64;

    std::size_t MaxChildren() const override { return 1; }
    // The child's result from its last finished run in this run of the decorator.
    TaskStatus LastChildResult() const { return lastChildResult; }

protected:
    virtual bool CanExecute() { return lastChildResult == TaskStatus::Inactive; }
    virtual void OnChildExecuted(TaskStatus childResult) { (void)childResult; }

    // Derived classes that override OnStart call this one first.
    void OnStart() override { lastChildResult = TaskStatus::Inactive; }
    TaskStatus Execute() override;

private:
    TaskStatus lastChildResult = TaskStatus::Inactive;
};

} // namespace Brasswick::Engine
