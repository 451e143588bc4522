#pragma once

#include "helpers/SearchContainer.h"
#include "platform/util/Guid.h"

#include <cstdint>

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

// The GUID a node had when it was added, kept in its slot: removal drops that mapping even
// after the identity component is gone.
struct SearchNodeIdentity {
    Brasswick::Engine::Guid guid;
    bool known = false;
};

// GUIDs compared and hashed as two words.
struct SearchGuidHash {
    std::uint64_t operator()(const Brasswick::Engine::Guid& guid) const;
};
struct SearchGuidEqual {
    bool operator()(const Brasswick::Engine::Guid& a, const Brasswick::Engine::Guid& b) const;
};

// Every grid node, and the nodes with an identity by their GUID.
class SearchNodeContainer : public SearchContainer<Dungeon::Entities::Node*, SearchNodeIdentity> {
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
    // A GUID's node. The lifetime token is borrowed from the node's slot: a mapping never
    // outlives its node's registration (each path that frees a slot drops its mapping first),
    // so a lookup reads no more than the table and the token.
    struct Mapping {
        Dungeon::Entities::Node* node = nullptr;
        const Brasswick::Engine::Lifetime* lifetime = nullptr;

        bool Destroyed() const { return lifetime && !lifetime->IsAlive(); }
    };

    // Drops the GUID's mapping when it holds that node.
    void Unmap(const Brasswick::Engine::Guid& guid, const Dungeon::Entities::Node* node);

    SearchIndex<Brasswick::Engine::Guid, Mapping, SearchGuidHash, SearchGuidEqual> nodes;
};

} // namespace Cindral::Config
