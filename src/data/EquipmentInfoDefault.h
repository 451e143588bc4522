#pragma once

#include "data/EquipmentInfo.h"

namespace Cindral::Dungeon::Data {

// The one concrete slot and usability record; its use limits come with the equipment work.
class EquipmentInfoDefault : public EquipmentInfo {
public:
    int CanUse(ISkill* /*skill*/) const override { return 0; }
};

} // namespace Cindral::Dungeon::Data
