/*
 * Names one class per skill text value that can be read from a buff the skill puts on its targets.
 * Each row has an empty body and is assembled from templates: SkillI2LocTargetBuffable picks the
 * buff type to look for, then SkillI2LocBuffField takes a member of that buff, or
 * SkillI2LocBuffModifier takes one of its attribute modifiers. The rows derive from the templates
 * rather than alias them, so each is a distinct type even where two share a buff.
 */
#pragma once

#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/BuffAcid.h"
#include "data/BuffBattlefieldOptimization.h"
#include "data/BuffBurn.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffGeneric.h"
#include "data/BuffStimulate.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/SkillI2LocBuffField.h"
#include "data/SkillI2LocBuffModifier.h"
#include "data/SkillI2LocTargetBuffable.h"

namespace Cindral::Dungeon::Attacks {

// The skill text values read from the buffs a skill puts on its targets; a modifier row of a
// buff without that modifier gives the empty text.
class SkillI2LocTargetBuffableAcid : public SkillI2LocBuffField<SkillI2LocTargetBuffable<Data::BuffAcid>, &Data::BuffAcid::damagePerTurn> {};
class SkillI2LocTargetBuffableBurn : public SkillI2LocBuffField<SkillI2LocTargetBuffable<Data::BuffBurn>, &Data::BuffBurn::damagePerTurn> {};
class SkillI2LocTargetBuffableUpdateArmorEnergicalMax : public SkillI2LocBuffField<SkillI2LocTargetBuffable<Data::BuffUpdateArmorEnergicalMax>, &Data::BuffUpdateArmorEnergicalMax::armorEnergical> {};
// The member read here is armorMelee, although the buff and the row speak of physical armour; the
// energical row's member does match its name.
class SkillI2LocTargetBuffableUpdateArmorPhysicalMax : public SkillI2LocBuffField<SkillI2LocTargetBuffable<Data::BuffUpdateArmorPhysicalMax>, &Data::BuffUpdateArmorPhysicalMax::armorMelee> {};
// The one field row that passes true as the template's last argument; the other field rows leave
// it at its default.
class SkillI2LocTargetBuffableDefensiveMatrix : public SkillI2LocBuffField<SkillI2LocTargetBuffable<Data::BuffDefensiveMatrix>, &Data::BuffDefensiveMatrix::dodgePercent, true> {};
// This row and the next start from the same first BuffBattlefieldOptimization and differ just in
// the attribute type, so both numbers describe one buff.
class SkillI2LocTargetBuffableBattlefieldOptimizationCritical : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffBattlefieldOptimization>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableBattlefieldOptimizationDamage : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffBattlefieldOptimization>, Data::AttributeDamage, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableGenericCritical : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffGeneric>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableGenericDamage : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffGeneric>, Data::AttributeDamage, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableStimulateCritical : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffStimulate>, Data::AttributeCritical, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableStimulateDamage : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffStimulate>, Data::AttributeDamage, SkillI2LocMissingModifier::EMPTY> {};
class SkillI2LocTargetBuffableStimulateMovement : public SkillI2LocBuffModifier<SkillI2LocTargetBuffable<Data::BuffStimulate>, Data::AttributeMovementRangeMax, SkillI2LocMissingModifier::EMPTY> {};

} // namespace Cindral::Dungeon::Attacks
