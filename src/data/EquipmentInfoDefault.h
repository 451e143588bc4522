#pragma once

#include "data/EquipmentInfo.h"

namespace Cindral::Dungeon::Data {

// The use check of every item: the turn limit, then the broken flag, then the stock. An angry
// weapon spirit does not block a use (it changes the weapon's skill instead).
class EquipmentInfoDefault : public EquipmentInfo {
public:
    ActionErrorConfig::ERROR CanUse(ISkill* skill) const override;
};

} // namespace Cindral::Dungeon::Data
