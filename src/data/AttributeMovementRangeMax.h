/*
 * Makes movement range a class of its own, held as a float; whole cells come from GetIntValue,
 * which truncates 3.7 to 3.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Movement range in cells.
class AttributeMovementRangeMax : public AttributeClass<AttributeMovementRangeMax> {
public:
    AttributeMovementRangeMax() = default;
    explicit AttributeMovementRangeMax(float value) : AttributeClass<AttributeMovementRangeMax>(value) {}
};

} // namespace Cindral::Dungeon::Data
