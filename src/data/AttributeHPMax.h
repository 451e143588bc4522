#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// The health maximum; never below 1 when built with a value.
class AttributeHPMax : public AttributeClass<AttributeHPMax> {
public:
    AttributeHPMax() = default;
    explicit AttributeHPMax(float value) : AttributeClass<AttributeHPMax>(value) { SetClamp(1.0f, std::nullopt); }
};

} // namespace Cindral::Dungeon::Data
