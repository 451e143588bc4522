/*
 * Expresses a side-wide damage bonus as one attribute value, with no add or remove task of its
 * own.
 */
#pragma once

#include "data/AttributeDamage.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The side's units deal `damage` more.
class BuffPlayerUpdateDamage : public BuffClass<BuffPlayerUpdateDamage, BuffPlayerAttributeModifier<AttributeDamage>> {
public:
    int damage = 0;

    // Computed from the field at each call, so a `damage` of 4 gives 4.0 and a later 6 gives 6.0.
    float GetAttributeValue() const override { return static_cast<float>(damage); }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
