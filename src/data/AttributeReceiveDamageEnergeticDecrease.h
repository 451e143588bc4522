#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Less energetic damage received.
class AttributeReceiveDamageEnergeticDecrease : public AttributeClass<AttributeReceiveDamageEnergeticDecrease> {};

} // namespace Cindral::Dungeon::Data
