#pragma once

#include "data/AttributeDamageEnergeticUndodgeable.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The energetic hits of the side's units cannot be dodged.
class BuffPlayerDamageEnergeticUndodgeable : public BuffClass<BuffPlayerDamageEnergeticUndodgeable, BuffPlayerAttributeModifier<AttributeDamageEnergeticUndodgeable>> {
public:
    float GetAttributeValue() const override { return 1.0f; }
};

} // namespace Cindral::Dungeon::Data
