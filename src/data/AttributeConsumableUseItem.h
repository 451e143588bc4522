#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Items of a consumable stock a skill uses.
class AttributeConsumableUseItem : public AttributeClass<AttributeConsumableUseItem> {};

} // namespace Cindral::Dungeon::Data
