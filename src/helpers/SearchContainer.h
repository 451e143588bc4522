#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Cindral::Config {

// A registry container: a set that enumerates in slot order, a new entry taking the slot most
// recently freed by a removal. Cleaning of destroyed scene objects comes with the registry work.
template <class T>
class SearchContainer {
public:
    // No effect when present.
    void Add(T entry)
    {
        if (Contains(entry)) return;
        if (!freeSlots.empty()) {
            slots[freeSlots.back()] = Slot{entry, true};
            freeSlots.pop_back();
        } else {
            slots.push_back(Slot{entry, true});
        }
    }
    // No effect when absent.
    void Remove(T entry)
    {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].used && slots[i].value == entry) {
                slots[i] = Slot{};
                freeSlots.push_back(i);
                return;
            }
        }
    }
    void Clear()
    {
        slots.clear();
        freeSlots.clear();
    }
    bool Contains(T entry) const
    {
        return std::any_of(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.used && slot.value == entry; });
    }
    // The entries in slot order.
    std::vector<T> GetAll() const
    {
        std::vector<T> all;
        for (const Slot& slot : slots) {
            if (slot.used) all.push_back(slot.value);
        }
        return all;
    }

private:
    struct Slot {
        T value{};
        bool used = false;
    };
    std::vector<Slot> slots;
    std::vector<std::size_t> freeSlots;
};

} // namespace Cindral::Config
