#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The energy-armour maximum.
class AttributeArmorEnergeticMax : public Attribute {
public:
    AttributeArmorEnergeticMax() = default;
    explicit AttributeArmorEnergeticMax(float value) : Attribute(value) {}

protected:
    std::shared_ptr<Attribute> NewOfSameClass() const override { return std::make_shared<AttributeArmorEnergeticMax>(); }
};

} // namespace Cindral::Dungeon::Data
