/*
 * Pairs each content class for an item text value with the buff class to search for and the
 * modifier or field to show. The lookup comes from `EquipmentI2LocOwnerBuffable`, which passes the
 * first matching buff to `SetData`; the wrapping template supplies that step, so the classes need
 * no body of their own.
 */
#pragma once

#include "data/AttributeCritical.h"
#include "data/AttributeDodge.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffCritical.h"
#include "data/BuffDodge.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffGeneric.h"
#include "data/BuffInitiative.h"
#include "data/BuffMovement.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/BuffUpdateHpMax.h"
#include "data/EquipmentI2LocOwnerBuffable.h"
#include "data/SkillI2LocBuffField.h"
#include "data/SkillI2LocBuffModifier.h"

namespace Cindral::Dungeon::Attacks {

// The item text values read from the buffs an item gives its wearer: a modifier row gives the
// empty text for a buff without that modifier. Two names lack the "e" of Buffable, as content
// spells them.
class EquipmentI2LocOwnerBuffableCritical : public SkillI2LocBuffModifier<EquipmentI2LocOwnerBuffable<Data::BuffCritical>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
// An item without a `BuffDodge` leaves the parameter unset, whereas a `BuffDodge` without the
// modifier gives it the empty text.
class EquipmentI2LocOwnerBuffableDodge : public SkillI2LocBuffModifier<EquipmentI2LocOwnerBuffable<Data::BuffDodge>, Data::AttributeDodge, SkillI2LocMissingModifier::EMPTY> {};
// Looks for the critical modifier inside a `BuffGeneric`. Just the first such buff is examined: if
// it lacks the modifier, the text is empty even when a second one has it.
class EquipmentI2LocOwnerBuffableGenericCritical : public SkillI2LocBuffModifier<EquipmentI2LocOwnerBuffable<Data::BuffGeneric>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class EquipmentI2LocOwnerBuffableInitiative : public SkillI2LocBuffModifier<EquipmentI2LocOwnerBuffable<Data::BuffInitiative>, Data::AttributeInitiative, SkillI2LocMissingModifier::EMPTY> {};
class EquipmentI2LocOwnerBuffableMovement : public SkillI2LocBuffModifier<EquipmentI2LocOwnerBuffable<Data::BuffMovement>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::EMPTY> {};
// The member pointer fixes the field at compile time, so renaming `damageAdded` must be followed
// here or the build fails.
class EquipmentI2LocOwnerBuffablEnergyDamage : public SkillI2LocBuffField<EquipmentI2LocOwnerBuffable<Data::BuffEnergyDamage>, &Data::BuffEnergyDamage::damageAdded> {};
class EquipmentI2LocOwnerBuffableUpdateArmorEnergicalMax : public SkillI2LocBuffField<EquipmentI2LocOwnerBuffable<Data::BuffUpdateArmorEnergicalMax>, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};
// The physical row reads `armorMelee`; the field name does not follow the class name as it does in
// the energy row.
class EquipmentI2LocOwnerBuffableUpdateArmorPhysicalMax : public SkillI2LocBuffField<EquipmentI2LocOwnerBuffable<Data::BuffUpdateArmorPhysicalMax>, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};
class EquipmentI2LocOwnerBuffableUpdateHpMax : public SkillI2LocBuffField<EquipmentI2LocOwnerBuffable<Data::BuffUpdateHpMax>, &Data::BuffUpdateHpMax::hp> {};
class EquipmentI2LocOwnerBuffablPhysicalDamage : public SkillI2LocBuffField<EquipmentI2LocOwnerBuffable<Data::BuffPhysicalDamage>, &Data::BuffPhysicalDamage::damageAdded> {};

} // namespace Cindral::Dungeon::Attacks
