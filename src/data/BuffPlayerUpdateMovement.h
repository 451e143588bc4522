/*
 * Expresses a side-wide movement bonus as one attribute value applied to the maximum movement
 * range.
 */
#pragma once

#include "data/AttributeMovementRangeMax.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The side's units move `movement` further.
class BuffPlayerUpdateMovement : public BuffClass<BuffPlayerUpdateMovement, BuffPlayerAttributeModifier<AttributeMovementRangeMax>> {
public:
    int movement = 0;

    // The field is a whole number and attributes are floats: a `movement` of 2 is reported as 2.0.
    float GetAttributeValue() const override { return static_cast<float>(movement); }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
