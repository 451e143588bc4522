#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Whether an energetic hit may be dodged.
class AttributeDamageEnergeticUndodgeable : public AttributeClass<AttributeDamageEnergeticUndodgeable> {};

} // namespace Cindral::Dungeon::Data
