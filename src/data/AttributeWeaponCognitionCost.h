#pragma once

#include "data/Attribute.h"

namespace Cindral::Dungeon::Data {

// Cognition cost of a weapon skill.
class AttributeWeaponCognitionCost : public AttributeClass<AttributeWeaponCognitionCost> {};

} // namespace Cindral::Dungeon::Data
