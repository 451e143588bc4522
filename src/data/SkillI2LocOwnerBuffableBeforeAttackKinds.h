#pragma once

#include "data/BuffArmorBreaker.h"
#include "data/SkillI2LocBuffField.h"
#include "data/SkillI2LocOwnerBuffableBeforeAttack.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read from the buffs given to the owner just before its attack.
class SkillI2LocOwnerBuffableBeforeAttackBreakArmorEner : public SkillI2LocBuffField<SkillI2LocOwnerBuffableBeforeAttack<Data::BuffArmorBreaker>, &Data::BuffArmorBreaker::energyDecrease> {};
class SkillI2LocOwnerBuffableBeforeAttackBreakArmorPhys : public SkillI2LocBuffField<SkillI2LocOwnerBuffableBeforeAttack<Data::BuffArmorBreaker>, &Data::BuffArmorBreaker::physicalDecrease> {};

} // namespace Cindral::Dungeon::Attacks
