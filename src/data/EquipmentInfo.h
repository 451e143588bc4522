#pragma once

#include "hub/SLOT.h"

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkill;

// Slot and usability of one item. The use check's error codes come with the skill work.
class EquipmentInfo {
public:
    virtual ~EquipmentInfo() = default;

    void SetEquipment(IEquipment* item) { equipment = item; }
    IEquipment* GetEquipment() const { return equipment; }
    // 0 (NONE) when the skill may be used.
    virtual int CanUse(ISkill* skill) const = 0;

    Hub::SLOT slot = Hub::SLOT::NONE;

private:
    IEquipment* equipment = nullptr;
};

} // namespace Cindral::Dungeon::Data
