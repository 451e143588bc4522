#pragma once

#include <memory>

namespace Cindral::Dungeon::Data {

class Equipment;
class EquipmentInfo;

// A run-time equipment item. The rest of its contract comes with the equipment work.
class IEquipment {
public:
    virtual ~IEquipment() = default;
    // The asset it was made from.
    virtual std::shared_ptr<Equipment> GetEquipment() const = 0;
    virtual EquipmentInfo& GetInfo() = 0;
};

} // namespace Cindral::Dungeon::Data
