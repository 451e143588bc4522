/*
 * Declares skill text values for buffs given when the skill is used, each pairing a buff type with
 * the field to show. The shared base also keeps a weak handle to the skill last read, which these
 * rows do not need themselves.
 */
#pragma once

#include "data/BuffAggro.h"
#include "data/BuffDamageMinimum.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/SkillI2LocBuffField.h"
#include "data/SkillI2LocOwnerBuffable.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read from the buffs a skill gives its owner when it is used (the
// shield, which looks further, has a file of its own).
class SkillI2LocOwnerBuffableAggroArmorEnerg : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffAggro>, &Data::BuffAggro::armorEnergic> {};
class SkillI2LocOwnerBuffableAggroArmorPhys : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffAggro>, &Data::BuffAggro::armorPhysical> {};
class SkillI2LocOwnerBuffableArmorEnergical : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffUpdateArmorEnergicalMax>, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};
// The physical amount comes from `armorMelee`, although the aggro buff above calls its own
// `armorPhysical`.
class SkillI2LocOwnerBuffableArmorPhysical : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffUpdateArmorPhysicalMax>, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};
// Shows the number of turns, not the minimum damage itself.
class SkillI2LocOwnerBuffableDamageMinimumTurn : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffDamageMinimum>, &Data::BuffDamageMinimum::nbTurn> {};
// In content, an entry of this class with `paramName` 3 fills {[DAMAGE]}; the class name is the
// `$type` written there.
class SkillI2LocOwnerBuffableEnergyDamage : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffEnergyDamage>, &Data::BuffEnergyDamage::damageAdded> {};
class SkillI2LocOwnerBuffablePhysicalDamage : public SkillI2LocBuffField<SkillI2LocOwnerBuffable<Data::BuffPhysicalDamage>, &Data::BuffPhysicalDamage::damageAdded> {};

} // namespace Cindral::Dungeon::Attacks
