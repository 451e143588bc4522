#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Held by a skill: its damage range collapses to the lower bound.
class AttributeDamageMinForce : public AttributeClass<AttributeDamageMinForce> {};

} // namespace Cindral::Dungeon::Data
