#pragma once

#include "data/IEquipment.h"
#include "data/IndexedWalk.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

// A unit's equipment, in the order of adding. The typed walks are lazy and allocate nothing.
class EquipmentContainer {
public:
    using Equipments = std::vector<std::shared_ptr<IEquipment>>;

    EquipmentContainer();
    ~EquipmentContainer();

    // Appends the item unless it is null or already held (the same object).
    void Add(const std::shared_ptr<IEquipment>& item);
    template <class Range>
        requires requires(const Range& items) { items.begin(); }
    void Add(const Range& items)
    {
        for (const auto& item : items) Add(item);
    }
    // Removes its first occurrence.
    void Remove(const std::shared_ptr<IEquipment>& item);

    const Equipments& Gets() const { return equipments; }
    // Each item (in order) that has a behaviour of exactly class T.
    template <class T>
    auto Gets() const
    {
        return WalkOldestFirst(equipments, [](const std::shared_ptr<IEquipment>& item) {
            return item && item->Get(typeid(T)) ? item : nullptr;
        });
    }
    // Each item's behaviour of exactly class T, for the items (in order) that have one.
    template <class T>
    auto GetEquipmentsBehaviour() const
    {
        return WalkOldestFirst(equipments, [](const std::shared_ptr<IEquipment>& item) {
            return item ? item->template Get<T>() : nullptr;
        });
    }

    // "equipments", none of them missing.
    void Serialize(Brasswick::Engine::Archive& archive);

private:
    Equipments equipments;
};

} // namespace Cindral::Dungeon::Data
