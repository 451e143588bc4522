#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Rise of a weapon spirit's anger, shown in skill texts.
class AttributeVessantIncrease : public AttributeClass<AttributeVessantIncrease> {};

} // namespace Cindral::Dungeon::Data
