#pragma once

#include "data/AttributeConsumableUseItem.h"
#include "data/AttributePushBack.h"
#include "data/AttributeVessantIncrease.h"
#include "data/SkillI2LocAttribute.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read through SkillI2LocAttribute, one class per attribute kind.
class SkillI2LocAttributeConsumableUseItem : public SkillI2LocAttribute<Data::AttributeConsumableUseItem> {};
class SkillI2LocAttributeVessantIncrease : public SkillI2LocAttribute<Data::AttributeVessantIncrease> {};
class SkillI2LocAttributePushback : public SkillI2LocAttribute<Data::AttributePushBack> {};

} // namespace Cindral::Dungeon::Attacks
