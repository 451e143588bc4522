#pragma once

#include "framework/Observers/ModificationNotifier.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brasswick::Observers {

// A list whose every change notifies its listeners with the list (while `notify` is on).
template <class T>
class ModificationNotifierList : public ModificationNotifier<std::vector<T>> {
public:
    explicit ModificationNotifierList(bool notify) : ModificationNotifier<std::vector<T>>(std::vector<T>{}, notify) {}

    void Add(T item)
    {
        this->value.push_back(std::move(item));
        this->NotifyIfOn();
    }

    // Taken by value, so a list may be appended to itself.
    void AddRange(std::vector<T> items)
    {
        this->value.insert(this->value.end(), std::make_move_iterator(items.begin()),
                           std::make_move_iterator(items.end()));
        this->NotifyIfOn();
    }

    // Removes the first equal item. Notifies also when there was none.
    void Remove(const T& item)
    {
        auto found = std::find(this->value.begin(), this->value.end(), item);
        if (found != this->value.end()) this->value.erase(found);
        this->NotifyIfOn();
    }

    // Throws std::out_of_range (and changes and notifies nothing) past the end.
    void RemoveAt(std::size_t index)
    {
        if (index >= this->value.size()) throw std::out_of_range("ModificationNotifierList::RemoveAt: index past the end");
        this->value.erase(this->value.begin() + static_cast<std::ptrdiff_t>(index));
        this->NotifyIfOn();
    }

    void Clear()
    {
        this->value.clear();
        this->NotifyIfOn();
    }

    // For changes made to the items themselves: notifies whatever `notify` says.
    void Update() const { this->Notify(this->value); }
};

} // namespace Brasswick::Observers
