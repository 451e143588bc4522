#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// A skill that breaks its breakable item.
class AttributeBreakableBreak : public AttributeClass<AttributeBreakableBreak> {};

} // namespace Cindral::Dungeon::Data
