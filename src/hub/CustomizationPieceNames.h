#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"

#include <string>

namespace Cindral::Hub {

// The member names the commander model's objects are named after: a piece is called
// "<equipment>_<level>" (SURGE_AXE_LVL_2), an attach point of a slot ends in "_<slot>".
class CustomizationPieceNames {
public:
    static std::string Slot(SLOT slot);
    static std::string SlotItem(SLOT_ITEM item);
    // Catalogue entries without a name of their own go by their number.
    static std::string Equipment(EQUIPMENT equipment);
    static std::string Level(Dungeon::Data::EQUIPMENT_LEVEL level);
    // prefix + equipment + "_" + level.
    static std::string Piece(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level, const std::string& prefix = {});
    // "L_" and "R_" for the two tentacles, empty for every other slot.
    static std::string TentaclePrefix(SLOT slot);
};

} // namespace Cindral::Hub
