#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Range of skills.
class AttributeRange : public AttributeClass<AttributeRange> {};

} // namespace Cindral::Dungeon::Data
