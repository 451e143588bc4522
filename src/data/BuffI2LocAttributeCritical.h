#pragma once

#include "data/AttributeCritical.h"
#include "data/BuffI2LocAttributeModifier.h"

namespace Cindral::Dungeon::Data {

// The critical chance a buff's modifiers give, for its description.
class BuffI2LocAttributeCritical : public BuffI2LocAttributeModifier<AttributeCritical> {};

} // namespace Cindral::Dungeon::Data
