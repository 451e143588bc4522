#pragma once

#include "helpers/SearchContainer.h"
#include "platform/util/Guid.h"

#include <cstdint>

namespace Cindral::Dungeon::Entities {
class Node;
}

namespace Cindral::Config {

// The GUID a node had when it was added, kept in its slot: removal handles that mapping even
// after the identity component is gone.
struct SearchNodeIdentity {
    Brasswick::Engine::Guid guid;
    bool known = false;
    // The GUID's mapping names this node and slot.
    bool mapped = false;
};
// A node that leaves and comes back finds its identity and mapping as it left them.
template <>
inline constexpr bool searchKeepsExtra<SearchNodeIdentity> = true;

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
    // A GUID's node and the slot it was registered in. A mapping names a slot only while that
    // slot's identity says so (`mapped`), the slot being held or, after a removal, kept for the
    // node's return; whoever changes the slot's identity drops the mapping first. So it holds
    // exactly while its slot holds the node, alive: a removal leaves it behind, and the node's
    // return under the same GUID finds it as it was.
    struct Mapping {
        Dungeon::Entities::Node* node = nullptr;
        std::uint32_t slot = 0;
    };

    bool Current(const Mapping& mapping) const;
    // Drops the GUID's mapping; the slot it names is no longer mapped.
    void Unmap(const Brasswick::Engine::Guid& guid);
    // Makes room for a new GUID: mappings that no longer hold go before the table grows.
    void MakeRoom();
    void DropStale();

    SearchIndex<Brasswick::Engine::Guid, Mapping, SearchGuidHash, SearchGuidEqual> nodes;
    // The registered nodes whose GUID another node held when they came, with that GUID: their
    // removal drops the mapping. Usually empty, so a removal reads nothing else.
    SearchIndex<Dungeon::Entities::Node*, Brasswick::Engine::Guid> unmapped;
};

} // namespace Cindral::Config
