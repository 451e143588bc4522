#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The health maximum; never below 1 when built with a value.
class AttributeHPMax : public Attribute {
public:
    AttributeHPMax() = default;
    explicit AttributeHPMax(float value) : Attribute(value) { SetClamp(1.0f, std::nullopt); }

protected:
    std::shared_ptr<Attribute> NewOfSameClass() const override { return std::make_shared<AttributeHPMax>(); }
};

} // namespace Cindral::Dungeon::Data
