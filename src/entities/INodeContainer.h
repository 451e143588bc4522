#pragma once

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

class Node;

// Something that carries nodes, such as a platform; not an INode.
class INodeContainer {
public:
    virtual ~INodeContainer() = default;
    virtual std::vector<Node*> GetNodes() const = 0;
    // The scene node they are attached under.
    virtual Brasswick::Engine::GameObject* GetContainer() const = 0;
    virtual void Add(Node* node) = 0;
    virtual void Remove(Node* node) = 0;
};

} // namespace Cindral::Dungeon::Entities
