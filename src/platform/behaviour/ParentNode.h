#pragma once

#include "platform/behaviour/BehaviourNode.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {

// A node with children, in file order.
class ParentNode : public BehaviourNode {
public:
    // Most children the node takes; a tree file with more is refused.
    virtual std::size_t MaxChildren() const = 0;
    const std::vector<std::unique_ptr<BehaviourNode>>& Children() const { return children; }
    void AddChild(std::unique_ptr<BehaviourNode> child) { children.push_back(std::move(child)); }
    void Abort() override;

private:
    std::vector<std::unique_ptr<BehaviourNode>> children;
};

} // namespace Brasswick::Engine
