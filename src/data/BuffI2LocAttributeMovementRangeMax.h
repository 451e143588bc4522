#pragma once

#include "data/AttributeMovementRangeMax.h"
#include "data/BuffI2LocAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The movement range a buff's modifiers give, for its description.
class BuffI2LocAttributeMovementRangeMax : public BuffI2LocAttributeModifier<AttributeMovementRangeMax> {};

} // namespace Cindral::Dungeon::Data
