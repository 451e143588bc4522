#pragma once

#include "data/AttributeDamagePhysicalUndodgeable.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The physical hits of the side's units cannot be dodged.
class BuffPlayerDamagePhysicalUndodgeable : public BuffClass<BuffPlayerDamagePhysicalUndodgeable, BuffPlayerAttributeModifier<AttributeDamagePhysicalUndodgeable>> {
public:
    float GetAttributeValue() const override { return 1.0f; }
};

} // namespace Cindral::Dungeon::Data
