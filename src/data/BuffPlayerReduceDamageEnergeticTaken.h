/*
 * Expresses a side-wide cut in energetic damage as one attribute value, which the modifier base
 * reads through GetAttributeValue().
 */
#pragma once

#include "data/AttributeReceiveDamageEnergeticDecrease.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The side's units take `reduiceDamage` less energetic damage.
class BuffPlayerReduceDamageEnergeticTaken : public BuffClass<BuffPlayerReduceDamageEnergeticTaken, BuffPlayerAttributeModifier<AttributeReceiveDamageEnergeticDecrease>> {
public:
    int reduiceDamage = 0;

    // The attribute is itself a decrease, so the amount is given as a positive number: 2 means 2.0
    // less damage, not -2.0.
    float GetAttributeValue() const override { return static_cast<float>(reduiceDamage); }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
