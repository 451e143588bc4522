#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// More physical damage received.
class AttributeReceiveDamagePhysicalIncrease : public AttributeClass<AttributeReceiveDamagePhysicalIncrease> {};

} // namespace Cindral::Dungeon::Data
