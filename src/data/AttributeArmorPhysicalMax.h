/*
 * Keeps the physical-armour maximum apart from the energy one by class alone; values below 0 are
 * not clamped here.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The physical-armour maximum.
class AttributeArmorPhysicalMax : public AttributeClass<AttributeArmorPhysicalMax> {
public:
    AttributeArmorPhysicalMax() = default;
    explicit AttributeArmorPhysicalMax(float value) : AttributeClass<AttributeArmorPhysicalMax>(value) {}
};

} // namespace Cindral::Dungeon::Data
