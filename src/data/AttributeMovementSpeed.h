#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Speed of a unit's moves on the board.
class AttributeMovementSpeed : public AttributeClass<AttributeMovementSpeed> {
public:
    AttributeMovementSpeed() = default;
    explicit AttributeMovementSpeed(float value) : AttributeClass<AttributeMovementSpeed>(value) {}
};

} // namespace Cindral::Dungeon::Data
