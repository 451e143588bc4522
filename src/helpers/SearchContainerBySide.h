#pragma once

#include "helpers/SearchContainer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class Player;
}

namespace Cindral::Config {

// The sides' sets an entry joined, kept in its slot. Two fit inline; an entry registered again
// after more side changes spills the rest to the heap.
template <class Set>
class SearchJoinedSides {
public:
    void Join(Set* set)
    {
        if (std::find(first.begin(), first.begin() + inlineCount, set) != first.begin() + inlineCount) return;
        if (std::find(rest.begin(), rest.end(), set) != rest.end()) return;
        if (inlineCount < first.size()) {
            first[inlineCount++] = set;
        } else {
            rest.push_back(set);
        }
    }
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (std::size_t i = 0; i < inlineCount; ++i) visit(first[i]);
        for (Set* set : rest) visit(set);
    }

private:
    std::array<Set*, 2> first{};
    std::size_t inlineCount = 0;
    std::vector<Set*> rest;
};

template <class T>
struct SearchSideSet {
    const Dungeon::Entities::Player* side = nullptr;
    SearchSlots<T> entries;
};

// A container that also keeps a set per side (the side asset of each entry), so a query for one
// side's own entries reads only that side's set.
template <class T>
class SearchContainerBySide : public SearchContainer<T, SearchJoinedSides<SearchSideSet<T>>> {
public:
    using Player = Dungeon::Entities::Player;
    using Joined = SearchJoinedSides<SearchSideSet<T>>;

    // Joins the set of the side the entry has now. Added again after a side change, the entry
    // is in both sides' sets.
    void Add(T entry)
    {
        if (!entry) return;
        SearchLifetimeSource<T> lifetime(entry);
        Joined stale;
        const auto added = this->objects.Add(entry, lifetime, &stale);
        lifetime.Offer(this->objects.SlotAt(added.slot).lifetime);
        // A stale entry at this address leaves the sides' sets it joined.
        if (added.replacedStale) stale.ForEach([entry](SearchSideSet<T>* set) { set->entries.Remove(entry); });
        const Player* side = entry->GetPlayer().get();
        if (!side) return;
        SearchSideSet<T>& set = SetOf(side);
        set.entries.Add(entry, lifetime);
        this->objects.ExtraAt(added.slot).Join(&set);
    }
    // Leaves every side's set it joined, whatever side it has now: a unit whose side changed
    // would otherwise stay findable through its former side.
    void Remove(T entry)
    {
        Joined joined;
        if (!this->objects.Remove(entry, &joined)) return;
        joined.ForEach([entry](SearchSideSet<T>* set) { set->entries.Remove(entry); });
    }
    // Side sets stay when they become empty.
    void Clean()
    {
        this->objects.CleanDestroyed();
        for (auto& set : sides) set->entries.CleanDestroyed();
    }
    // The side sets are emptied and kept for the sides to come, not freed, so a walk over one
    // while the registry is cleared meets an empty set rather than freed memory.
    void Clear()
    {
        this->objects.Clear();
        for (auto& set : sides) {
            set->entries.Clear();
            spare.push_back(std::move(set));
        }
        sides.clear();
    }
    // A new list of that side's live entries in its set's order; empty for a side never seen.
    std::vector<T> GetObjects(const Player* side) const { return GetSide(side).ToList(); }
    // The side's set itself, walked in slot order.
    SearchView<T> GetSide(const Player* side) const
    {
        const SearchSideSet<T>* set = Find(side);
        return set ? set->entries.View() : SearchView<T>();
    }

private:
    // A mission has a handful of sides: a short walk finds a side's set without hashing.
    const SearchSideSet<T>* Find(const Player* side) const
    {
        for (const auto& set : sides) {
            if (set->side == side) return set.get();
        }
        return nullptr;
    }
    SearchSideSet<T>& SetOf(const Player* side)
    {
        if (const SearchSideSet<T>* found = Find(side)) return const_cast<SearchSideSet<T>&>(*found);
        if (spare.empty()) {
            sides.push_back(std::make_unique<SearchSideSet<T>>());
        } else {
            sides.push_back(std::move(spare.back()));
            spare.pop_back();
        }
        sides.back()->side = side;
        return *sides.back();
    }

    // Each set stays at its address for the program's run: views and the entries' slots point
    // at it. Cleared sets wait in `spare` for the next side.
    std::vector<std::unique_ptr<SearchSideSet<T>>> sides;
    std::vector<std::unique_ptr<SearchSideSet<T>>> spare;
};

} // namespace Cindral::Config
