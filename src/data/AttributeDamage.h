#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A unit's damage; never below 0 when built with a value.
class AttributeDamage : public AttributeClass<AttributeDamage> {
public:
    AttributeDamage() = default;
    explicit AttributeDamage(float value) : AttributeClass<AttributeDamage>(value) { SetClamp(0.0f, std::nullopt); }
};

} // namespace Cindral::Dungeon::Data
