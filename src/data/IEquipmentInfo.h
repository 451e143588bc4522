#pragma once

#include "data/ActionErrorConfig.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/serialization/Serializable.h"

namespace Cindral::Dungeon::Data {

class IEquipment;
class ISkill;

// Where an item is worn, which model variant it shows, and whether a skill may use it now.
class IEquipmentInfo : public Brasswick::Engine::Serializable {
public:
    virtual Hub::SLOT Slot() const = 0;
    virtual void Slot(Hub::SLOT value) = 0;
    virtual Hub::SLOT_ITEM SlotItem() const = 0;
    // Overrides the variant the item's customisation gives.
    virtual void SlotItem(Hub::SLOT_ITEM value) = 0;
    virtual void SetEquipment(IEquipment* item) = 0;
    virtual ActionErrorConfig::ERROR CanUse(ISkill* skill) const = 0;
};

} // namespace Cindral::Dungeon::Data
