#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Less physical damage received.
class AttributeReceiveDamagePhysicalDecrease : public AttributeClass<AttributeReceiveDamagePhysicalDecrease> {};

} // namespace Cindral::Dungeon::Data
