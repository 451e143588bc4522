#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Uses of a skill or an equipment item per turn.
class AttributeSkillLimitUseInTurn : public AttributeClass<AttributeSkillLimitUseInTurn> {};

} // namespace Cindral::Dungeon::Data
