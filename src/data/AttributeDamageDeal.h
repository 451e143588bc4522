#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Modifiers of both bounds of a skill's damage.
class AttributeDamageDeal : public AttributeClass<AttributeDamageDeal> {};

} // namespace Cindral::Dungeon::Data
