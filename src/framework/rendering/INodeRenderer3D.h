#pragma once

namespace Brasswick::Rendering {

class NodeRenderer3D;

// A typed part of an entity's renderer: the node renderer hands itself over once, and the
// part refreshes its look whenever asked.
class INodeRenderer3D {
public:
    virtual ~INodeRenderer3D() = default;
    virtual void Initialize(NodeRenderer3D* nodeRenderer) = 0;
    virtual void UpdateRenderer() = 0;
};

} // namespace Brasswick::Rendering
