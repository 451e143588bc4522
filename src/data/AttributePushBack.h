#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Push-back distance of a skill's hits.
class AttributePushBack : public AttributeClass<AttributePushBack> {};

} // namespace Cindral::Dungeon::Data
