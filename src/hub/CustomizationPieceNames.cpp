/*
 * Turns slots, slot items, equipment and levels into text without keeping any state. Switches
 * spell out the named values, arithmetic gives slot item letters and level numbers, and slots,
 * items and equipment without a name fall back to their decimal number. Piece joins the equipment
 * and level texts behind a prefix. Model objects carry these same names, so changing a string here
 * breaks the match with them.
 */
#include "hub/CustomizationPieceNames.h"

namespace Cindral::Hub {

std::string CustomizationPieceNames::Slot(SLOT slot)
{
    switch (slot) {
    case SLOT::NONE: return "NONE";
    case SLOT::HEAD: return "HEAD";
    case SLOT::TORSO: return "TORSO";
    case SLOT::ARMS: return "ARMS";
    case SLOT::LEGS: return "LEGS";
    case SLOT::HANDS: return "HANDS";
    case SLOT::BACKPACK_1: return "BACKPACK_1";
    case SLOT::BACKPACK_2: return "BACKPACK_2";
    case SLOT::BACKPACK_3: return "BACKPACK_3";
    case SLOT::WEAPON_LEFT: return "WEAPON_LEFT";
    case SLOT::WEAPON_RIGHT: return "WEAPON_RIGHT";
    case SLOT::TENTACLE_LEFT: return "TENTACLE_LEFT";
    case SLOT::TENTACLE_RIGHT: return "TENTACLE_RIGHT";
    case SLOT::BACKPACK_KYRATHI: return "BACKPACK_KYRATHI";
    }
    // The switch has no default label, so an unlisted value drops through to here instead of
    // returning nothing.
    return std::to_string(static_cast<int>(slot));
}

std::string CustomizationPieceNames::SlotItem(SLOT_ITEM item)
{
    if (item == SLOT_ITEM::DEFAULT) return "DEFAULT";
    // Value 1 gives "A" and value 2 gives "B" ('A' + 2 - 1).
    if (IsValidSlotItem(item)) return std::string(1, static_cast<char>('A' + static_cast<int>(item) - 1));
    return std::to_string(static_cast<int>(item));
}

std::string CustomizationPieceNames::Equipment(EQUIPMENT equipment)
{
    switch (equipment) {
    case EQUIPMENT::NONE: return "NONE";
    case EQUIPMENT::WEAPONS: return "WEAPONS";
    case EQUIPMENT::VANGUARD_GAUNTLETS: return "VANGUARD_GAUNTLETS";
    case EQUIPMENT::SURGE_AXE: return "SURGE_AXE";
    case EQUIPMENT::ZEPHEL_SCOURGE: return "ZEPHEL_SCOURGE";
    case EQUIPMENT::TALVIC_FLAMER: return "TALVIC_FLAMER";
    case EQUIPMENT::PYRELANCE: return "PYRELANCE";
    case EQUIPMENT::ARC_RIFLE: return "ARC_RIFLE";
    case EQUIPMENT::SHARD_MORTAR: return "SHARD_MORTAR";
    case EQUIPMENT::BACKPACK_ITEMS: return "BACKPACK_ITEMS";
    case EQUIPMENT::ORBDRONE: return "ORBDRONE";
    case EQUIPMENT::NOISE_REDUCTOR: return "NOISE_REDUCTOR";
    case EQUIPMENT::BODY_PARTS: return "BODY_PARTS";
    case EQUIPMENT::FORGE_HOOD: return "FORGE_HOOD";
    case EQUIPMENT::ASH_MANTLE: return "ASH_MANTLE";
    case EQUIPMENT::PLATED_GREAVES: return "PLATED_GREAVES";
    case EQUIPMENT::TENDRACH_LIMBS: return "TENDRACH_LIMBS";
    case EQUIPMENT::TENDRACH_LIMB: return "TENDRACH_LIMB";
    }
    // Entry 1003 is valid in the catalogue but unnamed here, so it becomes "1003" and Piece gives
    // "1003_LVL_1" for it at LVL_1.
    return std::to_string(static_cast<int>(equipment));
}

std::string CustomizationPieceNames::Level(Dungeon::Data::EQUIPMENT_LEVEL level)
{
    using Dungeon::Data::EQUIPMENT_LEVEL;
    if (level == EQUIPMENT_LEVEL::TUTORIAL) return "TUTORIAL";
    // Counted from LVL_1, whatever number that enumerator has: one step above it gives 1 + 1,
    // "LVL_2". This relies on the levels having consecutive values.
    return "LVL_" + std::to_string(static_cast<int>(level) - static_cast<int>(EQUIPMENT_LEVEL::LVL_1) + 1);
}

std::string CustomizationPieceNames::Piece(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level, const std::string& prefix)
{
    // The prefix carries its own underscore: "L_" with TENDRACH_LIMB and LVL_1 gives
    // "L_TENDRACH_LIMB_LVL_1".
    return prefix + Equipment(equipment) + "_" + Level(level);
}

std::string CustomizationPieceNames::TentaclePrefix(SLOT slot)
{
    if (slot == SLOT::TENTACLE_LEFT) return "L_";
    if (slot == SLOT::TENTACLE_RIGHT) return "R_";
    return {};
}

} // namespace Cindral::Hub
