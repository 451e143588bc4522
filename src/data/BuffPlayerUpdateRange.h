/*
 * Expresses a side-wide range bonus as one attribute value, and also offers it as a whole number.
 */
#pragma once

#include "data/AttributeRange.h"
#include "data/BuffPlayerAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The side's units reach `range` further.
class BuffPlayerUpdateRange : public BuffClass<BuffPlayerUpdateRange, BuffPlayerAttributeModifier<AttributeRange>> {
public:
    int range = 0;

    // Same amount as GetRange(), as a float for the modifier base: a `range` of 1 gives 1.0 here
    // and 1 there.
    float GetAttributeValue() const override { return static_cast<float>(range); }
    int GetRange() const { return range; }

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
