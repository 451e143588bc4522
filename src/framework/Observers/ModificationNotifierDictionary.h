#pragma once

#include "framework/Observers/ModificationNotifier.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace Brasswick::Observers {

// A dictionary whose every change notifies its listeners with the dictionary (while
// `notify` is on). Ordered by key, so listeners walk it the same way on every run.
template <class K, class V>
class ModificationNotifierDictionary : public ModificationNotifier<std::map<K, V>> {
public:
    explicit ModificationNotifierDictionary(bool notify)
        : ModificationNotifier<std::map<K, V>>(std::map<K, V>{}, notify)
    {
    }

    // Replacing the whole dictionary stays available beside the per-key SetValue.
    using ModificationNotifier<std::map<K, V>>::SetValue;

    // A key already present throws std::invalid_argument; nothing changes and nothing is
    // notified.
    void Add(K key, V item)
    {
        if (!this->value.try_emplace(std::move(key), std::move(item)).second) {
            throw std::invalid_argument("ModificationNotifierDictionary::Add: the key is already present");
        }
        this->NotifyIfOn();
    }

    // Only a present key is changed (and notified); a missing key is neither added nor notified.
    void SetValue(const K& key, V item)
    {
        auto found = this->value.find(key);
        if (found == this->value.end()) return;
        found->second = std::move(item);
        this->NotifyIfOn();
    }

    // Notifies whether or not the key was there.
    void Remove(const K& key)
    {
        this->value.erase(key);
        this->NotifyIfOn();
    }

    void Clear()
    {
        this->value.clear();
        this->NotifyIfOn();
    }
};

} // namespace Brasswick::Observers
