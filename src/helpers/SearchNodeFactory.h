#pragma once

#include "entities/Node.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace Cindral::Config {

// Lookups of grid nodes, and of nodes by their identity: the one way saved links between
// entities (a buff's target, a drone's owner or followed unit) are resolved back to live nodes.
class SearchNodeFactory {
public:
    // A new list of every registered node, in registry order.
    static std::vector<Dungeon::Entities::Node*> GetAll();
    // The active ones (SearchAllConstraints::Active), walked by slot so that a node registered
    // or removed meanwhile never leaves the walk on freed memory.
    static std::vector<Dungeon::Entities::Node*> GetAllActive();

    // The live node registered under the id (the first registered when two share it), or null.
    // The empty id is no one's: a node with no identity must not answer for a missing link.
    static Dungeon::Entities::Node* GetNode(const Brasswick::Engine::Guid& guid)
    {
        return guid.IsEmpty() ? nullptr : Search::Nodes.GetObject(guid);
    }
    // The first T on the object of that node (the node itself when it is one), or null.
    template <class T>
    static T* GetNode(const Brasswick::Engine::Guid& guid)
    {
        Dungeon::Entities::Node* node = GetNode(guid);
        if (!node) return nullptr;
        if (auto* self = dynamic_cast<T*>(node)) return self;
        const Brasswick::Engine::GameObject* object = node->GetGameObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace Cindral::Config
