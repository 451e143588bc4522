#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Modifiers of the lower bound of a skill's damage.
class AttributeDamageMin : public AttributeClass<AttributeDamageMin> {};

} // namespace Cindral::Dungeon::Data
