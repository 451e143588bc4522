#pragma once

#include "entities/Node.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Config {

// Lookups of grid entities by identity. Here: the registered node with a GUID and a component
// of a capability beside it; the other node queries come with the query work.
class SearchNodeFactory {
public:
    // The first T on the object of the live node registered with that GUID, or null.
    template <class T>
    static T* GetNode(const Brasswick::Engine::Guid& guid)
    {
        Dungeon::Entities::Node* node = Search::Nodes.GetObject(guid);
        if (!node) return nullptr;
        if (auto* self = dynamic_cast<T*>(node)) return self;
        const Brasswick::Engine::GameObject* object = node->GetGameObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace Cindral::Config
