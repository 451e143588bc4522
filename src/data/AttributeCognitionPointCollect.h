/*
 * Makes cognition collection a distinct attribute class, found by exact type; a default-built one
 * starts at the base value 0.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A unit's cognition collection value.
class AttributeCognitionPointCollect : public AttributeClass<AttributeCognitionPointCollect> {
public:
    AttributeCognitionPointCollect() = default;
    explicit AttributeCognitionPointCollect(float value) : AttributeClass<AttributeCognitionPointCollect>(value) {}
};

} // namespace Cindral::Dungeon::Data
