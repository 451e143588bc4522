#pragma once

#include "helpers/SearchContainerIndex.h"
#include "platform/scene/Component.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Cindral::Config {

// One registry entry: a weak handle. It never keeps its entity alive; the lifetime token tells
// when the scene object behind it has been destroyed. Entries that are no scene object (a plain
// trigger) have no token and count as live until they are removed. A free slot's value is null.
template <class T>
struct SearchEntry {
    static_assert(std::is_pointer_v<T>, "registry entries are handles to entities");

    T value{};
    std::shared_ptr<const Brasswick::Engine::Lifetime> lifetime;

    bool Destroyed() const { return lifetime && !lifetime->IsAlive(); }
    bool Live() const { return value && !Destroyed(); }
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

// An entry's lifetime token, looked up only when a slot cannot reuse the one it kept: the
// lookup copies a shared token and, for an entry that is no component itself, casts.
template <class T>
class SearchLifetimeSource {
public:
    explicit SearchLifetimeSource(T entry) : entry(entry) {}

    const std::shared_ptr<const Brasswick::Engine::Lifetime>& Get()
    {
        if (known) return *known;
        if (!looked) {
            own = SearchLifetimeOf(entry);
            looked = true;
        }
        return own;
    }
    // The entry's token as another set's slot already holds it.
    void Offer(const std::shared_ptr<const Brasswick::Engine::Lifetime>& token)
    {
        if (!looked) known = &token;
    }

private:
    T entry;
    const std::shared_ptr<const Brasswick::Engine::Lifetime>* known = nullptr;
    std::shared_ptr<const Brasswick::Engine::Lifetime> own;
    bool looked = false;
};

// The slots a walk reads, whatever a container keeps beside each one. The version moves on
// every change, so a walker can tell that the set stayed as it was while it walked.
template <class T>
class SearchSlotArray {
public:
    std::size_t SlotCount() const { return slots.size(); }
    const SearchEntry<T>& SlotAt(std::size_t slot) const { return slots[slot]; }
    std::uint64_t Version() const { return version; }

protected:
    std::vector<SearchEntry<T>> slots;
    std::uint64_t version = 0;
};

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
    explicit SearchView(const SearchSlotArray<T>* slots) : slots(slots) {}
    explicit SearchView(std::shared_ptr<const std::vector<T>> list) : list(std::move(list)) {}

    Iterator begin() const { return (slots || list) ? Iterator(this, 0) : Iterator(); }
    Iterator end() const { return Iterator(); }

    // At least as many entries as a walk started now meets, unless the set grows meanwhile.
    std::size_t SizeHint() const { return slots ? slots->SlotCount() : list ? list->size() : 0; }
    // Marks the set's state before a walk, for EachOnce.
    std::uint64_t Stamp() const { return slots ? slots->Version() : 0; }
    // True when a walk since `stamp` met every entry once: it walked a set that did not
    // change meanwhile. A list may repeat entries, and a set changed during the walk may have
    // moved one to a later slot.
    bool EachOnce(std::uint64_t stamp) const { return slots && slots->Version() == stamp; }

    // A copy of the live entries, for callers that change the registry while they walk.
    std::vector<T> ToList() const
    {
        std::vector<T> all;
        all.reserve(SizeHint());
        for (T entry : *this) all.push_back(entry);
        return all;
    }
    operator std::vector<T>() const { return ToList(); }

private:
    const SearchSlotArray<T>* slots = nullptr;
    std::shared_ptr<const std::vector<T>> list;
};

// Nothing kept beside a slot.
struct SearchNoExtra {};

// Whether a freed slot keeps its Extra for its entry's return (see SearchSlots); by default it
// is reset.
template <class Extra>
inline constexpr bool searchKeepsExtra = false;

// A set that enumerates in slot order: a new entry takes the slot most recently freed by a
// removal, else a new slot at the end. A flat index from entry to slot makes Add and Remove
// independent of the number of entries, and once the arrays have grown they allocate nothing.
// Each slot may keep an Extra beside it (what its container records about the entry); a freed
// slot's Extra is reset, unless searchKeepsExtra says it stays for the entry's return.
//
// A freed slot keeps its entry's lifetime token, and the free list remembers whom the slot held:
// when that entry comes back to it while the token says its object still lives, the token (and
// a kept Extra) is reused as it is. A live token means the object was never destroyed, so no
// other object can have taken its address; a dead or missing token is looked up again.
template <class T, class Extra = SearchNoExtra>
class SearchSlots : public SearchSlotArray<T> {
    static constexpr bool hasExtra = !std::is_empty_v<Extra>;
    static constexpr bool keepsExtra = hasExtra && searchKeepsExtra<Extra>;

public:
    struct Added {
        std::size_t slot;
        bool inserted;
        // A stale entry at the same address made way (see Add).
        bool replacedStale;
        // The slot's Extra is the entry's own: it was there already, or came back to a slot it
        // had left, which kept its Extra.
        bool ownExtra;
    };

    // The entry's slot; `inserted` is false when it was already there. An index hit on a
    // destroyed entry is a stale address reused by a new object: the stale slot is freed first.
    // What the slot kept for an earlier entry moves into `stale`.
    Added Add(T entry, SearchLifetimeSource<T>& lifetime, Extra* stale = nullptr)
    {
        const std::size_t next = freeSlots.empty() ? this->slots.size() : freeSlots.back().slot;
        const auto indexed = index.Insert(entry, static_cast<std::uint32_t>(next));
        bool replacedStale = false;
        if (!indexed.second) {
            const std::uint32_t existing = *indexed.first;
            if (!this->slots[existing].Destroyed()) return {existing, false, false, true};
            if constexpr (hasExtra && !keepsExtra) {
                if (stale) *stale = std::move(extras[existing]);
            }
            // Freed, it is the slot the new entry takes: the last one freed.
            Free(existing);
            *indexed.first = existing;
            replacedStale = true;
        }
        const std::size_t slot = *indexed.first;
        if (slot < this->slots.size()) {
            // A reused slot is always the last one freed.
            const FreeSlot freed = freeSlots.back();
            freeSlots.pop_back();
            SearchEntry<T>& target = this->slots[slot];
            const bool sameObject = freed.held == entry && target.lifetime && target.lifetime->IsAlive();
            if (!sameObject) target.lifetime = lifetime.Get();
            target.value = entry;
            if constexpr (keepsExtra) {
                if (!sameObject) {
                    if (stale) *stale = std::move(extras[slot]);
                    extras[slot] = Extra{};
                }
            }
            ++this->version;
            return {slot, true, replacedStale, keepsExtra && sameObject};
        }
        this->slots.push_back(SearchEntry<T>{entry, lifetime.Get()});
        if constexpr (hasExtra) extras.emplace_back();
        ++this->version;
        return {slot, true, replacedStale, false};
    }
    Added Add(T entry, Extra* stale = nullptr)
    {
        SearchLifetimeSource<T> lifetime(entry);
        return Add(entry, lifetime, stale);
    }
    // False when the entry is absent. What was kept beside it moves into `removed` (is copied,
    // when the slot keeps it).
    bool Remove(T entry, Extra* removed = nullptr)
    {
        std::uint32_t slot = 0;
        if (!index.Erase(entry, &slot)) return false;
        if constexpr (keepsExtra) {
            if (removed) *removed = extras[slot];
        } else if constexpr (hasExtra) {
            if (removed) *removed = std::move(extras[slot]);
        }
        Free(slot);
        return true;
    }
    // Drops the destroyed entries; the others keep their slots.
    void CleanDestroyed()
    {
        for (std::size_t i = 0; i < this->slots.size(); ++i) {
            if (this->slots[i].value && this->slots[i].Destroyed()) {
                index.Erase(this->slots[i].value);
                Free(i);
            }
        }
    }
    void Clear()
    {
        this->slots.clear();
        extras.clear();
        freeSlots.clear();
        index.Clear();
        ++this->version;
    }
    // Present and not destroyed.
    bool Contains(T entry) const
    {
        const std::uint32_t* found = index.Find(entry);
        return found && this->slots[*found].Live();
    }
    // Present, destroyed or not: a destroyed entry keeps its slot until removal or cleaning.
    bool Holds(T entry) const { return index.Find(entry) != nullptr; }
    Extra& ExtraAt(std::size_t slot) { return extras[slot]; }
    const Extra& ExtraAt(std::size_t slot) const { return extras[slot]; }
    SearchView<T> View() const { return SearchView<T>(this); }

private:
    struct FreeSlot {
        std::size_t slot;
        T held;  // the entry the slot held last
    };

    void Free(std::size_t slot)
    {
        SearchEntry<T>& freed = this->slots[slot];
        freeSlots.push_back(FreeSlot{slot, freed.value});
        // The token stays for the entry's return (see the class comment).
        freed.value = T{};
        if constexpr (hasExtra && !keepsExtra) extras[slot] = Extra{};
        ++this->version;
    }

    std::vector<Extra> extras;  // beside the slots, one each; empty without an Extra
    std::vector<FreeSlot> freeSlots;
    SearchIndex<T, std::uint32_t> index;
};

// A registry container: the entries of one capability or kind. Entries are weak handles; a
// destroyed one stays in its slot until its removal, Clean or Clear, but no walk hands it out.
template <class T, class Extra = SearchNoExtra>
class SearchContainer {
public:
    // No effect when present (or null).
    void Add(T entry)
    {
        if (entry) objects.Add(entry);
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
    SearchSlots<T, Extra> objects;
};

} // namespace Cindral::Config
