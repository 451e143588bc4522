/*
 * Aborts the children in order, then the node itself.
 */
#include "platform/behaviour/ParentNode.h"

namespace Brasswick::Engine {

void ParentNode::Abort()
{
    for (const auto& child : children) {
        child->Abort();
    }
    BehaviourNode::Abort();
}

} // namespace Brasswick::Engine
