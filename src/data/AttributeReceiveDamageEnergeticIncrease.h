#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// More energetic damage received.
class AttributeReceiveDamageEnergeticIncrease : public AttributeClass<AttributeReceiveDamageEnergeticIncrease> {};

} // namespace Cindral::Dungeon::Data
