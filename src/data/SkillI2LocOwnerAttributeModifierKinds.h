#pragma once

#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeRange.h"
#include "data/AttributeWeaponCognitionCost.h"
#include "data/SkillI2LocOwnerAttributeModifier.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read through SkillI2LocOwnerAttributeModifier, one class per attribute kind.
class SkillI2LocOwnerAttributeModifierMovementRangeMax : public SkillI2LocOwnerAttributeModifier<Data::AttributeMovementRangeMax> {};
class SkillI2LocOwnerAttributeModifierRange : public SkillI2LocOwnerAttributeModifier<Data::AttributeRange> {};
class SkillI2LocOwnerAttributeModifierWeaponCognitionCost : public SkillI2LocOwnerAttributeModifier<Data::AttributeWeaponCognitionCost> {};

} // namespace Cindral::Dungeon::Attacks
