#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Initiative in the turn order.
class AttributeInitiative : public AttributeClass<AttributeInitiative> {
public:
    AttributeInitiative() = default;
    explicit AttributeInitiative(float value) : AttributeClass<AttributeInitiative>(value) {}
};

} // namespace Cindral::Dungeon::Data
