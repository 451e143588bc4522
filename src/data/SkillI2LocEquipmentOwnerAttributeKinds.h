#pragma once

#include "data/AttributeRange.h"
#include "data/SkillI2LocEquipmentOwnerAttribute.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read through SkillI2LocEquipmentOwnerAttribute, one class per attribute kind.
class SkillI2LocEquipmentOwnerAttributeRange : public SkillI2LocEquipmentOwnerAttribute<Data::AttributeRange> {};

} // namespace Cindral::Dungeon::Attacks
