/*
 * Makes armour piercing a class of its own; a value passed in is kept without any clamp.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A unit's armour piercing.
class AttributePiercing : public AttributeClass<AttributePiercing> {
public:
    AttributePiercing() = default;
    explicit AttributePiercing(float value) : AttributeClass<AttributePiercing>(value) {}
};

} // namespace Cindral::Dungeon::Data
