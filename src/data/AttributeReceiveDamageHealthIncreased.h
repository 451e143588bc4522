#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// More damage received on health.
class AttributeReceiveDamageHealthIncreased : public AttributeClass<AttributeReceiveDamageHealthIncreased> {};

} // namespace Cindral::Dungeon::Data
