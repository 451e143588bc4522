/*
 * Gathers the attribute classes and the constraint classes in one type pack and hands that pack to
 * two registries, one for content and one for saved types. Both methods go through the same alias,
 * so a class added to the pack reaches both registries and the two cannot drift apart. The alias
 * sits in an unnamed namespace, so other source files reach the pack through these two methods. A
 * new attribute or constraint needs its header included above and its name in the pack.
 */
#include "data/DataTypes.h"

#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "data/AttributeBreakableBreak.h"
#include "data/AttributeBreakableRepair.h"
#include "data/AttributeCognitionPointCollect.h"
#include "data/AttributeConstraintElectricGenerator.h"
#include "data/AttributeConstraintPlasmaPowerCell.h"
#include "data/AttributeConstraintWeapon.h"
#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeConstraintWeaponRange.h"
#include "data/AttributeConsumableUseItem.h"
#include "data/AttributeCritical.h"
#include "data/AttributeCriticalDamage.h"
#include "data/AttributeDamage.h"
#include "data/AttributeDamageDeal.h"
#include "data/AttributeDamageEnergeticUndodgeable.h"
#include "data/AttributeDamageMax.h"
#include "data/AttributeDamageMin.h"
#include "data/AttributeDamageMinForce.h"
#include "data/AttributeDamagePhysicalUndodgeable.h"
#include "data/AttributeDodge.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributePiercing.h"
#include "data/AttributePushBack.h"
#include "data/AttributeRange.h"
#include "data/AttributeReceiveDamageEnergeticDecrease.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamageHealthIncreased.h"
#include "data/AttributeReceiveDamagePhysicalDecrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/AttributeVessantIncrease.h"
#include "data/AttributeWeaponCognitionCost.h"

namespace Cindral::Dungeon::Data {

namespace {

// The attribute kinds, then the modifier constraints.
using Attributes = DataTypes::Family<
    Attribute,
    AttributeArmorEnergeticMax,
    AttributeArmorPhysicalMax,
    AttributeBreakableBreak,
    AttributeBreakableRepair,
    AttributeCognitionPointCollect,
    AttributeConsumableUseItem,
    AttributeCritical,
    AttributeCriticalDamage,
    AttributeDamage,
    AttributeDamageDeal,
    AttributeDamageEnergeticUndodgeable,
    AttributeDamageMax,
    AttributeDamageMin,
    AttributeDamageMinForce,
    AttributeDamagePhysicalUndodgeable,
    AttributeDodge,
    AttributeHPMax,
    AttributeInitiative,
    AttributeLumivellRadius,
    AttributeMovementRangeMax,
    AttributeMovementSpeed,
    AttributePiercing,
    AttributePushBack,
    AttributeRange,
    AttributeReceiveDamageEnergeticDecrease,
    AttributeReceiveDamageEnergeticIncrease,
    AttributeReceiveDamageHealthIncreased,
    AttributeReceiveDamagePhysicalDecrease,
    AttributeReceiveDamagePhysicalIncrease,
    AttributeSkillLimitUseInTurn,
    AttributeVessantIncrease,
    AttributeWeaponCognitionCost,
    AttributeConstraintWeapon,
    AttributeConstraintWeaponMelee,
    AttributeConstraintWeaponRange,
    AttributeConstraintPlasmaPowerCell,
    AttributeConstraintElectricGenerator>;

} // namespace

// Passes the family's result back unchanged, so the caller has to look at it to learn how the
// registration went. The constraints travel with the attributes here, although they derive from a
// different base class.
bool DataTypes::RegisterAttributeContent(Brasswick::Engine::ContentRegistry& content)
{
    return Attributes::RegisterContent(content);
}

// Unlike the content registration this returns nothing, so a caller gets no result to test. It
// uses the same pack, plain Attribute included, as objects of that base class can be built and
// held too.
void DataTypes::RegisterAttributeSaved(Brasswick::Engine::TypeRegistry& types)
{
    Attributes::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
