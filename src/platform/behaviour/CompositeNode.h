#pragma once

#include "platform/behaviour/ParentNode.h"

#include <cstddef>

namespace Brasswick::Engine {

// Runs its children one after the other, in order, while each result lets it go on.
class CompositeNode : public ParentNode {
public:
    std::size_t MaxChildren() const override { return static_cast<std::size_t>(-1); }

protected:
    // Whether a child's result lets the next child run; otherwise that result is the node's.
    virtual bool ContinuesAfter(TaskStatus childResult) const = 0;
    // The node's result once every child ran (and when it has none).
    virtual TaskStatus ResultWhenAllRan() const = 0;

    void OnStart() override { current = 0; }
    TaskStatus Execute() override;

private:
    std::size_t current = 0;
};

} // namespace Brasswick::Engine
