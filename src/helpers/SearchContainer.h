#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Cindral::Config {

// One registry entry: a weak handle. It never keeps its entity alive; the lifetime token tells
// when the scene object behind it has been destroyed. Entries that are no scene object (a plain
// trigger) have no token and count as live until they are removed.
template <class T>
struct SearchEntry {
    T value{};
    std::shared_ptr<const Brasswick::Engine::Lifetime> lifetime;
    bool used = false;

    bool Destroyed() const { return lifetime && !lifetime->IsAlive(); }
    bool Live() const { return used && !Destroyed(); }
};

// The lifetime token of the scene object behind an entry, null for anything else.
template <class T>
std::shared_ptr<const Brasswick::Engine::Lifetime> SearchLifetimeOf(T entry)
{
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_base_of_v<Brasswick::Engine::Component, Pointee>) {
        return entry->LifetimeToken();
    } else {
        const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(entry);
        return component ? component->LifetimeToken() : nullptr;
    }
}

template <class T>
class SearchSlots;

// A walk over entries in slot order. Over a slot array it reads the slots by index as it goes,
// so a callback that adds or removes entries meanwhile never leaves it on freed memory; it skips
// free slots and destroyed entries. Over a list it yields the list as it is.
template <class T>
class SearchView {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SearchView* view, std::size_t index) : view(view), index(index) { Settle(); }

        T operator*() const { return view->slots ? view->slots->SlotAt(index).value : (*view->list)[index]; }
        Iterator& operator++()
        {
            ++index;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        // Any iterator at or past the end equals the end: the slot array may grow meanwhile.
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd() && (AtEnd() || index == other.index); }

    private:
        std::size_t Size() const { return view->slots ? view->slots->SlotCount() : view->list->size(); }
        bool AtEnd() const { return !view || index >= Size(); }
        void Settle()
        {
            if (!view || !view->slots) return;
            while (index < view->slots->SlotCount() && !view->slots->SlotAt(index).Live()) ++index;
        }

        const SearchView* view = nullptr;
        std::size_t index = 0;
    };

    SearchView() = default;
    explicit SearchView(const SearchSlots<T>* slots) : slots(slots) {}
    explicit SearchView(std::shared_ptr<const std::vector<T>> list) : list(std::move(list)) {}

    Iterator begin() const { return (slots || list) ? Iterator(this, 0) : Iterator(); }
    Iterator end() const { return Iterator(); }

    // A copy of the live entries, for callers that change the registry while they walk.
    std::vector<T> ToList() const
    {
        std::vector<T> all;
        for (T entry : *this) all.push_back(entry);
        return all;
    }
    operator std::vector<T>() const { return ToList(); }

private:
    const SearchSlots<T>* slots = nullptr;
    std::shared_ptr<const std::vector<T>> list;
};

// A set that enumerates in slot order: a new entry takes the slot most recently freed by a
// removal, else a new slot at the end. An index from entry to slot makes Add and Remove
// independent of the number of entries.
template <class T>
class SearchSlots {
public:
    // False when the entry is already there. An index hit on a destroyed entry is a stale
    // address reused by a new object: the stale slot is freed first.
    bool Add(T entry, std::shared_ptr<const Brasswick::Engine::Lifetime> lifetime)
    {
        auto found = index.find(entry);
        if (found != index.end()) {
            if (!slots[found->second].Destroyed()) return false;
            Free(found->second);
            index.erase(found);
        }
        std::size_t slot = slots.size();
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
            slots[slot] = SearchEntry<T>{entry, std::move(lifetime), true};
        } else {
            slots.push_back(SearchEntry<T>{entry, std::move(lifetime), true});
        }
        index.emplace(entry, slot);
        return true;
    }
    // False when the entry is absent.
    bool Remove(T entry)
    {
        auto found = index.find(entry);
        if (found == index.end()) return false;
        Free(found->second);
        index.erase(found);
        return true;
    }
    // Drops the destroyed entries; the others keep their slots.
    void CleanDestroyed()
    {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].used && slots[i].Destroyed()) {
                index.erase(slots[i].value);
                Free(i);
            }
        }
    }
    void Clear()
    {
        slots.clear();
        freeSlots.clear();
        index.clear();
    }
    // Present and not destroyed.
    bool Contains(T entry) const
    {
        auto found = index.find(entry);
        return found != index.end() && slots[found->second].Live();
    }
    // Present, destroyed or not: a destroyed entry keeps its slot until removal or cleaning.
    bool Holds(T entry) const { return index.count(entry) != 0; }
    std::size_t SlotCount() const { return slots.size(); }
    const SearchEntry<T>& SlotAt(std::size_t slot) const { return slots[slot]; }
    SearchView<T> View() const { return SearchView<T>(this); }

private:
    void Free(std::size_t slot)
    {
        slots[slot] = SearchEntry<T>{};
        freeSlots.push_back(slot);
    }

    std::vector<SearchEntry<T>> slots;
    std::vector<std::size_t> freeSlots;
    std::unordered_map<T, std::size_t> index;
};

// A registry container: the entries of one capability or kind. Entries are weak handles; a
// destroyed one stays in its slot until its removal, Clean or Clear, but no walk hands it out.
template <class T>
class SearchContainer {
public:
    // No effect when present (or null).
    void Add(T entry)
    {
        if (entry) objects.Add(entry, SearchLifetimeOf(entry));
    }
    // No effect when absent.
    void Remove(T entry) { objects.Remove(entry); }
    // Drops every entry whose scene object has been destroyed.
    void Clean() { objects.CleanDestroyed(); }
    void Clear() { objects.Clear(); }
    // The live set itself, walked in slot order.
    SearchView<T> GetAll() const { return objects.View(); }
    bool Contains(T entry) const { return objects.Contains(entry); }
    // Still listed, destroyed or not.
    bool Holds(T entry) const { return objects.Holds(entry); }

protected:
    SearchSlots<T> objects;
};

} // namespace Cindral::Config
