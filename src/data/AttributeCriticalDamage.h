/*
 * Makes critical damage a class of its own; unlike the critical chance, it gets no 0 to 100 clamp.
 */
#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A unit's critical damage.
class AttributeCriticalDamage : public AttributeClass<AttributeCriticalDamage> {
public:
    AttributeCriticalDamage() = default;
    explicit AttributeCriticalDamage(float value) : AttributeClass<AttributeCriticalDamage>(value) {}
};

} // namespace Cindral::Dungeon::Data
