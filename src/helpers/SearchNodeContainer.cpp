#include "helpers/SearchNodeContainer.h"

#include "entities/Node.h"
#include "platform/core/Log.h"
#include "saves/UniqueId.h"

#include <iterator>

namespace Cindral::Config {

void SearchNodeContainer::Add(Dungeon::Entities::Node* node)
{
    if (!node) return;
    auto lifetime = SearchLifetimeOf(node);
    objects.Add(node, lifetime);
    Saves::UniqueId* uniqueId = node->UniqueId();
    if (!uniqueId) return;
    const Brasswick::Engine::Guid guid = uniqueId->GetGuid();
    guids[node] = guid;
    auto found = nodes.find(guid);
    if (found != nodes.end() && found->second.Live()) {
        if (found->second.value != node) {
            Brasswick::Engine::Log::Warning("Two registered nodes share the GUID " + guid.ToString() +
                                            "; lookups keep the first");
        }
        return;
    }
    // A destroyed holder counts as gone: its restored successor takes the identity.
    nodes[guid] = SearchEntry<Dungeon::Entities::Node*>{node, std::move(lifetime), true};
}

void SearchNodeContainer::Remove(Dungeon::Entities::Node* node)
{
    if (!objects.Remove(node)) return;
    auto guid = guids.find(node);
    if (guid == guids.end()) return;
    nodes.erase(guid->second);
    guids.erase(guid);
}

void SearchNodeContainer::Clean()
{
    objects.CleanDestroyed();
    for (auto it = nodes.begin(); it != nodes.end();) {
        it = it->second.Destroyed() ? nodes.erase(it) : std::next(it);
    }
    for (auto it = guids.begin(); it != guids.end();) {
        it = objects.Holds(it->first) ? std::next(it) : guids.erase(it);
    }
}

void SearchNodeContainer::Clear()
{
    objects.Clear();
    nodes.clear();
    guids.clear();
}

Dungeon::Entities::Node* SearchNodeContainer::GetObject(const Brasswick::Engine::Guid& guid) const
{
    auto found = nodes.find(guid);
    return found != nodes.end() && found->second.Live() ? found->second.value : nullptr;
}

} // namespace Cindral::Config
