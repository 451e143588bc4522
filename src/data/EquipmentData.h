#pragma once

#include "data/EquipmentBehaviourData.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

// The saved state of one item: one record per behaviour and the uses of the current turn.
class EquipmentData {
public:
    using Records = std::vector<std::shared_ptr<EquipmentBehaviourData>>;

    Records behavioursData;
    int nbUseInTurn = 0;

    // Appends a default record of that class and returns it; a type without a maker adds nothing.
    std::shared_ptr<EquipmentBehaviourData> AddData(const EquipmentBehaviourData::Type& type);

    // The first record of exactly that class, or null.
    std::shared_ptr<EquipmentBehaviourData> GetData(const std::type_info& kind) const;
    template <class T>
    std::shared_ptr<T> GetData() const
    {
        return std::dynamic_pointer_cast<T>(GetData(typeid(T)));
    }
    // Removes the first record that is a T (subclasses count).
    template <class T>
    void RemoveData()
    {
        RemoveFirst([](const EquipmentBehaviourData& record) { return dynamic_cast<const T*>(&record) != nullptr; });
    }
    void RemoveFirst(bool (*matches)(const EquipmentBehaviourData&));

    // Each record in order gets the item and its start value (Initialize) or keeps its saved
    // values (Load). `nbUseInTurn` is left alone.
    void Initialize(IEquipment* item);
    void Load(IEquipment* item);

    // The class's full name, " nbData: " and the number of records.
    std::string ToString() const;

    // "behavioursData" and "nbUseInTurn".
    void Serialize(Brasswick::Engine::Archive& archive);
};

} // namespace Cindral::Dungeon::Data
