#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Whether a physical hit may be dodged.
class AttributeDamagePhysicalUndodgeable : public AttributeClass<AttributeDamagePhysicalUndodgeable> {};

} // namespace Cindral::Dungeon::Data
