#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The physical-armour maximum.
class AttributeArmorPhysicalMax : public Attribute {
public:
    AttributeArmorPhysicalMax() = default;
    explicit AttributeArmorPhysicalMax(float value) : Attribute(value) {}

protected:
    std::shared_ptr<Attribute> NewOfSameClass() const override { return std::make_shared<AttributeArmorPhysicalMax>(); }
};

} // namespace Cindral::Dungeon::Data
