#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Critical chance in percent, 0 to 100 when built with a value.
class AttributeCritical : public AttributeClass<AttributeCritical> {
public:
    AttributeCritical() = default;
    explicit AttributeCritical(float value) : AttributeClass<AttributeCritical>(value) { SetClamp(0.0f, 100.0f); }
};

} // namespace Cindral::Dungeon::Data
