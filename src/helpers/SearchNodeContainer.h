#pragma once

#include "helpers/SearchContainer.h"
#include "platform/util/Guid.h"

#include <unordered_map>

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

// Every grid node, and the nodes with an identity by their GUID.
class SearchNodeContainer : public SearchContainer<Dungeon::Entities::Node*> {
public:
    // A node without an identity is listed but never found by GUID. A second live node with a
    // GUID already mapped keeps the first mapping and warns, naming the GUID.
    void Add(Dungeon::Entities::Node* node);
    // Drops the mapping of the node's GUID, whichever node it holds; nothing for a node that
    // is not registered.
    void Remove(Dungeon::Entities::Node* node);
    void Clean();
    void Clear();
    // The live node mapped to the GUID, or null.
    Dungeon::Entities::Node* GetObject(const Brasswick::Engine::Guid& guid) const;

private:
    std::unordered_map<Brasswick::Engine::Guid, SearchEntry<Dungeon::Entities::Node*>> nodes;
    // The GUID each node had when it was added: removal drops that mapping even after the
    // identity component is gone.
    std::unordered_map<Dungeon::Entities::Node*, Brasswick::Engine::Guid> guids;
};

} // namespace Cindral::Config
