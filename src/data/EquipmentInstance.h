#pragma once

#include "data/EquipmentInfoDefault.h"
#include "data/IEquipment.h"

namespace Cindral::Dungeon::Data {

// The run-time item made from an equipment asset, with no owner yet. `cache` false gives it
// private copies of the asset's behaviours (which come with the equipment work).
class EquipmentInstance : public IEquipment {
public:
    EquipmentInstance(std::shared_ptr<Equipment> equipment, bool cache) : equipment(std::move(equipment)), cache(cache)
    {
        info.SetEquipment(this);
    }
    EquipmentInstance(const EquipmentInstance&) = delete;
    EquipmentInstance& operator=(const EquipmentInstance&) = delete;

    std::shared_ptr<Equipment> GetEquipment() const override { return equipment; }
    EquipmentInfo& GetInfo() override { return info; }
    bool IsCached() const { return cache; }

private:
    std::shared_ptr<Equipment> equipment;
    bool cache = false;
    EquipmentInfoDefault info;
};

} // namespace Cindral::Dungeon::Data
