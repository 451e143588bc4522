#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A skill that repairs its breakable item.
class AttributeBreakableRepair : public AttributeClass<AttributeBreakableRepair> {};

} // namespace Cindral::Dungeon::Data
