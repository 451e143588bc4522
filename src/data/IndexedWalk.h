#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace Cindral::Dungeon::Data {

// A lazy pass over a list by index, oldest first or newest first, yielding what `select`
// makes of each entry whenever that tests true (a pointer to a matching kind, say). Nothing is
// allocated. Walking newest first by index stays valid when the caller removes the entry it
// was just given: the walk goes on with the entry before it.
template <class List, class Select>
class IndexedWalk {
public:
    using Value = decltype(std::declval<const Select&>()(std::declval<const List&>()[0]));

    IndexedWalk(const List& list, Select select, bool newestFirst)
        : list(&list), select(std::move(select)), newestFirst(newestFirst)
    {
    }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using reference = const Value&;
        using pointer = const Value*;

        iterator() = default;
        iterator(const IndexedWalk* walk, std::size_t position) : walk(walk), position(position) { Settle(); }

        const Value& operator*() const { return current; }
        const Value* operator->() const { return &current; }
        iterator& operator++()
        {
            Step();
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return Done() == other.Done(); }

    private:
        static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

        bool Done() const { return walk == nullptr || position == kEnd; }
        void Step()
        {
            if (Done()) return;
            if (walk->newestFirst) {
                position = position == 0 ? kEnd : position - 1;
            } else {
                ++position;
            }
        }
        // Moves to the next entry the selector keeps, or to the end.
        void Settle()
        {
            while (!Done()) {
                const std::size_t size = walk->list->size();
                if (walk->newestFirst && position >= size) {
                    // The list shrank under the walk: go on from its newest entry.
                    if (size == 0) {
                        position = kEnd;
                        return;
                    }
                    position = size - 1;
                }
                if (!walk->newestFirst && position >= size) {
                    position = kEnd;
                    return;
                }
                current = walk->select((*walk->list)[position]);
                if (current) return;
                Step();
            }
            current = Value{};
        }

        const IndexedWalk* walk = nullptr;
        std::size_t position = kEnd;
        Value current{};
    };

    iterator begin() const
    {
        if (list->empty()) return end();
        return iterator(this, newestFirst ? list->size() - 1 : 0);
    }
    iterator end() const { return iterator(); }

private:
    const List* list;
    Select select;
    bool newestFirst;
};

template <class List, class Select>
IndexedWalk<List, Select> WalkOldestFirst(const List& list, Select select)
{
    return IndexedWalk<List, Select>(list, std::move(select), false);
}

template <class List, class Select>
IndexedWalk<List, Select> WalkNewestFirst(const List& list, Select select)
{
    return IndexedWalk<List, Select>(list, std::move(select), true);
}

} // namespace Cindral::Dungeon::Data
