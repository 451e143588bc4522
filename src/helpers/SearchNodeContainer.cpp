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
    const auto added = objects.Add(node, SearchLifetimeOf(node), &stale);
    if (added.replacedStale && stale.known) Unmap(stale.guid, node);
    Saves::UniqueId* uniqueId = node->UniqueId();
    if (!uniqueId) return;
    const Brasswick::Engine::Guid guid = uniqueId->GetGuid();
    SearchNodeIdentity& identity = objects.ExtraAt(added.slot);
    // Registered again under a new identity: the old GUID no longer names it.
    if (identity.known && !SearchGuidEqual{}(identity.guid, guid)) Unmap(identity.guid, node);
    identity = SearchNodeIdentity{guid, true};
    const Brasswick::Engine::Lifetime* token = objects.SlotAt(added.slot).lifetime.get();
    const auto mapped = nodes.Insert(guid, Mapping{node, token});
    if (mapped.second) return;
    Mapping& holder = *mapped.first;
    if (!holder.Destroyed()) {
        if (holder.node != node) {
            Brasswick::Engine::Log::Warning("Two registered nodes share the GUID " + guid.ToString() +
                                            "; lookups keep the first");
        }
        return;
    }
    // A destroyed holder counts as gone: its restored successor takes the identity.
    holder = Mapping{node, token};
}

void SearchNodeContainer::Remove(Dungeon::Entities::Node* node)
{
    SearchNodeIdentity identity;
    if (!objects.Remove(node, &identity)) return;
    // The mapping goes whichever node it holds. Only the recorded GUID can map this node, so
    // no mapping is left borrowing the token the slot has just released.
    if (identity.known) nodes.Erase(identity.guid);
}

void SearchNodeContainer::Clean()
{
    // Mappings first: they read the tokens the slots still hold.
    nodes.EraseIf([](const Mapping& mapping) { return mapping.Destroyed(); });
    objects.CleanDestroyed();
}

void SearchNodeContainer::Clear()
{
    nodes.Clear();
    objects.Clear();
}

Dungeon::Entities::Node* SearchNodeContainer::GetObject(const Brasswick::Engine::Guid& guid) const
{
    const Mapping* found = nodes.Find(guid);
    return found && !found->Destroyed() ? found->node : nullptr;
}

void SearchNodeContainer::Unmap(const Brasswick::Engine::Guid& guid, const Dungeon::Entities::Node* node)
{
    const Mapping* found = nodes.Find(guid);
    if (found && found->node == node) nodes.Erase(guid);
}

} // namespace Cindral::Config
