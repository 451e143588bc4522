#pragma once

namespace Cindral::Dungeon::Entities {

// Binds a scene component to the content entity that spawned it, before preparation; not an
// INode.
template <class T>
class INodeSetupable {
public:
    virtual ~INodeSetupable() = default;
    virtual void Setup(T* entity) = 0;
};

} // namespace Cindral::Dungeon::Entities
