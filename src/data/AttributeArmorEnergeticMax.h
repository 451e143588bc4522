/*
 * Gives the energy-armour maximum a class of its own, which containers use as key; no constructor
 * sets a clamp.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The energy-armour maximum.
class AttributeArmorEnergeticMax : public AttributeClass<AttributeArmorEnergeticMax> {
public:
    AttributeArmorEnergeticMax() = default;
    explicit AttributeArmorEnergeticMax(float value) : AttributeClass<AttributeArmorEnergeticMax>(value) {}
};

} // namespace Cindral::Dungeon::Data
