#include "helpers/SearchNodeContainer.h"

#include "entities/Node.h"
#include "platform/core/Log.h"
#include "saves/UniqueId.h"

#include <cstdint>
#include <cstring>

namespace Cindral::Config {

namespace {

struct GuidWords {
    explicit GuidWords(const Brasswick::Engine::Guid& guid) { std::memcpy(words, guid.Bytes().data(), sizeof(words)); }
    std::uint64_t words[2];
};

} // namespace

std::uint64_t SearchGuidHash::operator()(const Brasswick::Engine::Guid& guid) const
{
    // Every byte counts, the last ones too: content may hand-write GUIDs that differ in a single
    // digit. The fold brings the high bytes down before the product spreads them upwards.
    const GuidWords bits(guid);
    std::uint64_t folded = bits.words[0] ^ bits.words[1];
    folded ^= folded >> 32;
    return SearchMix(folded);
}

bool SearchGuidEqual::operator()(const Brasswick::Engine::Guid& a, const Brasswick::Engine::Guid& b) const
{
    const GuidWords left(a);
    const GuidWords right(b);
    return left.words[0] == right.words[0] && left.words[1] == right.words[1];
}

void SearchNodeContainer::Add(Dungeon::Entities::Node* node)
{
    if (!node) return;
    SearchNodeIdentity stale;
    const auto added = objects.Add(node, &stale);
    // What the slot kept for an earlier node: that node's mapping goes.
    if (stale.mapped) Unmap(stale.guid);
    SearchNodeIdentity& identity = objects.ExtraAt(added.slot);
    Saves::UniqueId* uniqueId = node->UniqueId();
    const Brasswick::Engine::Guid guid = uniqueId ? uniqueId->GetGuid() : Brasswick::Engine::Guid();
    const bool same = uniqueId && identity.known && SearchGuidEqual{}(identity.guid, guid);
    // Back under the identity it left with, or registered twice: nothing changes.
    if (same && identity.mapped) return;
    // Registered again under a new identity, or without one: the old GUID no longer names it.
    if (!same && identity.mapped) Unmap(identity.guid);
    identity = SearchNodeIdentity{};
    if (unmapped.Size() != 0) unmapped.Erase(node);
    if (!uniqueId) return;
    identity = SearchNodeIdentity{guid, true, false};
    const Mapping mine{node, static_cast<std::uint32_t>(added.slot)};
    Mapping* holder = nodes.Find(guid);
    if (!holder) {
        MakeRoom();
        nodes.Insert(guid, mine);
    } else if (Current(*holder)) {
        // Another live node has it (this one's would have returned above).
        Brasswick::Engine::Log::Warning("Two registered nodes share the GUID " + guid.ToString() +
                                        "; lookups keep the first");
        unmapped.Insert(node, guid);
        return;
    } else {
        // Left behind by a removal, or its holder destroyed: a restored successor takes the
        // identity.
        objects.ExtraAt(holder->slot).mapped = false;
        *holder = mine;
    }
    objects.ExtraAt(added.slot).mapped = true;
}

void SearchNodeContainer::Remove(Dungeon::Entities::Node* node)
{
    if (!objects.Remove(node)) return;
    // A node's own mapping stays for its return: its freed slot no longer holds it. A node that
    // shared the GUID of another takes the mapping with it, whichever node it holds.
    Brasswick::Engine::Guid shared;
    if (unmapped.Size() != 0 && unmapped.Erase(node, &shared)) Unmap(shared);
}

void SearchNodeContainer::Clean()
{
    // Destroyed nodes leave the shared-GUID list first: their addresses may come back.
    if (unmapped.Size() != 0) {
        std::vector<Dungeon::Entities::Node*> gone;
        for (std::size_t slot = 0; slot < objects.SlotCount(); ++slot) {
            const auto& entry = objects.SlotAt(slot);
            if (entry.value && entry.Destroyed()) gone.push_back(entry.value);
        }
        for (Dungeon::Entities::Node* node : gone) unmapped.Erase(node);
    }
    objects.CleanDestroyed();
    DropStale();
}

void SearchNodeContainer::Clear()
{
    nodes.Clear();
    unmapped.Clear();
    objects.Clear();
}

Dungeon::Entities::Node* SearchNodeContainer::GetObject(const Brasswick::Engine::Guid& guid) const
{
    const Mapping* found = nodes.Find(guid);
    return found && Current(*found) ? found->node : nullptr;
}

bool SearchNodeContainer::Current(const Mapping& mapping) const
{
    const SearchEntry<Dungeon::Entities::Node*>& entry = objects.SlotAt(mapping.slot);
    return entry.value == mapping.node && entry.Live();
}

void SearchNodeContainer::Unmap(const Brasswick::Engine::Guid& guid)
{
    Mapping removed;
    if (nodes.Erase(guid, &removed)) objects.ExtraAt(removed.slot).mapped = false;
}

void SearchNodeContainer::MakeRoom()
{
    if (!nodes.Crowded()) return;
    DropStale();
    // Still over half full: grow now, so the next sweep waits for as many new GUIDs again.
    if (nodes.Size() * 8 > nodes.Capacity() * 3) nodes.Grow();
}

void SearchNodeContainer::DropStale()
{
    nodes.EraseIf([this](const Mapping& mapping) {
        if (Current(mapping)) return false;
        objects.ExtraAt(mapping.slot).mapped = false;
        return true;
    });
}

} // namespace Cindral::Config
