#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Modifiers of the upper bound of a skill's damage.
class AttributeDamageMax : public AttributeClass<AttributeDamageMax> {};

} // namespace Cindral::Dungeon::Data
