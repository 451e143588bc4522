#pragma once

#include "helpers/SearchContainer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Cindral::Dungeon::Entities {
class Player;
}

namespace Cindral::Config {

// A container that also keeps a set per side (the side asset of each entry), so a query for one
// side's own entries reads only that side's set.
template <class T>
class SearchContainerBySide : public SearchContainer<T> {
public:
    using Player = Dungeon::Entities::Player;

    // Joins the set of the side the entry has now. Added again after a side change, the entry
    // is in both sides' sets.
    void Add(T entry)
    {
        if (!entry) return;
        auto lifetime = SearchLifetimeOf(entry);
        this->objects.Add(entry, lifetime);
        const Player* side = entry->GetPlayer().get();
        if (!side) return;
        playerObjects[side].Add(entry, lifetime);
        std::vector<const Player*>& sides = joined[entry];
        if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
    }
    // Leaves every side's set it joined, whatever side it has now: a unit whose side changed
    // would otherwise stay findable through its former side.
    void Remove(T entry)
    {
        this->objects.Remove(entry);
        auto found = joined.find(entry);
        if (found == joined.end()) return;
        for (const Player* side : found->second) {
            auto set = playerObjects.find(side);
            if (set != playerObjects.end()) set->second.Remove(entry);
        }
        joined.erase(found);
    }
    // Side sets stay in the map when they become empty.
    void Clean()
    {
        this->objects.CleanDestroyed();
        for (auto& [side, set] : playerObjects) set.CleanDestroyed();
        for (auto it = joined.begin(); it != joined.end();) {
            it = this->objects.Holds(it->first) ? std::next(it) : joined.erase(it);
        }
    }
    void Clear()
    {
        this->objects.Clear();
        playerObjects.clear();
        joined.clear();
    }
    // A new list of that side's live entries in its set's order; empty for a side never seen.
    std::vector<T> GetObjects(const Player* side) const { return GetSide(side).ToList(); }
    // The side's set itself, walked in slot order.
    SearchView<T> GetSide(const Player* side) const
    {
        auto found = playerObjects.find(side);
        return found == playerObjects.end() ? SearchView<T>() : found->second.View();
    }

private:
    std::unordered_map<const Player*, SearchSlots<T>> playerObjects;
    // The sides each entry joined, recorded at Add.
    std::unordered_map<T, std::vector<const Player*>> joined;
};

} // namespace Cindral::Config
