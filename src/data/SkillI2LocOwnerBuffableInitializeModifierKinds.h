/*
 * Declares skill text values that look one level deeper than a buff's own fields. Most rows find a
 * buff given at set-up and then a modifier of one attribute kind inside it; the last three search
 * the list of side-wide buffs that a unit buff carries. The bodies are empty, so the template
 * arguments decide everything: the buff type, what to find in it, and what to show when it is not
 * there.
 */
#pragma once

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeRange.h"
#include "data/BuffArdelionBuff.h"
#include "data/BuffCritical.h"
#include "data/BuffEscape.h"
#include "data/BuffGeneric.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffTraveller.h"
#include "data/BuffUnitBuffPlayer.h"
#include "data/BuffVanthorn.h"
#include "data/SkillI2LocBuffModifier.h"
#include "data/SkillI2LocBuffPlayerField.h"
#include "data/SkillI2LocOwnerBuffableInitialize.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read from the modifiers or the side-wide buffs of a passive buff the
// skill gives its owner (the free-weapon cost has a file of its own). A buff without the
// modifier or side-wide buff read gives no value, the empty text or "0", as each row says.
class SkillI2LocOwnerBuffableInitializeVanthornCritical : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffVanthorn>, Data::AttributeCritical, SkillI2LocMissingModifier::NO_VALUE> {};
// NO_VALUE leaves the parameter unset, so a buff without a damage modifier also leaves the plural
// choice to the parameters read before this one.
class SkillI2LocOwnerBuffableInitializeVanthornDamage : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffVanthorn>, Data::AttributeDamage, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeVanthornMovementRangeMax : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffVanthorn>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeArdelionCritical : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffArdelionBuff>, Data::AttributeCritical, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeArdelionDamage : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffArdelionBuff>, Data::AttributeDamage, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeArdelionMovementRangeMax : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffArdelionBuff>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeArdelionRange : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffArdelionBuff>, Data::AttributeRange, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeTravellerCritical : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffTraveller>, Data::AttributeCritical, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeTravellerDamage : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffTraveller>, Data::AttributeDamage, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeTravellerMovementRangeMax : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffTraveller>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::NO_VALUE> {};
class SkillI2LocOwnerBuffableInitializeTravellerRange : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffTraveller>, Data::AttributeRange, SkillI2LocMissingModifier::NO_VALUE> {};
// EMPTY counts as a value, unlike NO_VALUE above: the place in the term is filled with nothing.
// This suits a buff such as BuffGeneric, read below for four attribute kinds, when one of them is
// absent.
class SkillI2LocOwnerBuffableInitializeCritical : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffCritical>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocOwnerBuffableInitializeGenericCritical : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffGeneric>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocOwnerBuffableInitializeGenericDamage : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffGeneric>, Data::AttributeDamage, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocOwnerBuffableInitializeGenericMovement : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffGeneric>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocOwnerBuffableInitializeGenericRange : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffGeneric>, Data::AttributeRange, SkillI2LocMissingModifier::EMPTY> {};
// ZERO makes a missing movement modifier read as "0", so the sentence keeps a number where the
// EMPTY rows would show a gap.
class SkillI2LocOwnerBuffableInitializeEscape : public SkillI2LocBuffModifier<SkillI2LocOwnerBuffableInitialize<Data::BuffEscape>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::ZERO> {};
// These three rows take the integer from the first side-wide buff of the named kind. If the list
// holds a damage buff and then an energy armor buff of 2, the first fails the cast and the second
// gives 2. The member must be a data field, because SetData reads it with `->*` and makes no call.
class SkillI2LocOwnerBuffableInitializeTroopsBuffArmorEnergical : public SkillI2LocBuffPlayerField<SkillI2LocOwnerBuffableInitialize<Data::BuffUnitBuffPlayer>, Data::BuffPlayerUpdateArmorEnergeticMax, &Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical> {};
class SkillI2LocOwnerBuffableInitializeTroopsBuffArmorPhysical : public SkillI2LocBuffPlayerField<SkillI2LocOwnerBuffableInitialize<Data::BuffUnitBuffPlayer>, Data::BuffPlayerUpdateArmorPhysicalMax, &Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical> {};
// The three rows search the same list for different kinds, so one unit buff can supply all three
// numbers. A kind that is not listed leaves its parameter unset, as SetData then ends without
// writing.
class SkillI2LocOwnerBuffableInitializeTroopsBuffDamage : public SkillI2LocBuffPlayerField<SkillI2LocOwnerBuffableInitialize<Data::BuffUnitBuffPlayer>, Data::BuffPlayerUpdateDamage, &Data::BuffPlayerUpdateDamage::damage> {};

} // namespace Cindral::Dungeon::Attacks
