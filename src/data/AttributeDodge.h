#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Dodge chance in percent, 0 to 100 when built with a value.
class AttributeDodge : public AttributeClass<AttributeDodge> {
public:
    AttributeDodge() = default;
    explicit AttributeDodge(float value) : AttributeClass<AttributeDodge>(value) { SetClamp(0.0f, 100.0f); }
};

} // namespace Cindral::Dungeon::Data
