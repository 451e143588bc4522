#pragma once

#include "data/AttributeDamage.h"
#include "data/BuffI2LocAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The damage a buff's modifiers give, for its description.
class BuffI2LocAttributeDamage : public BuffI2LocAttributeModifier<AttributeDamage> {};

} // namespace Cindral::Dungeon::Data
