#include "data/DataTypes.h"

#include "data/BuffConstraintNoMeleeWeapon.h"
#include "data/BuffConstraintNoRangeWeapon.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourAttributable.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourDescription.h"
#include "data/EquipmentBehaviourIcon.h"
#include "data/EquipmentBehaviourMainBar.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"
#include "data/EquipmentBehaviourOwnerBuffable.h"
#include "data/EquipmentBehaviourOwnerPlayerBuffable.h"
#include "data/EquipmentBehaviourPrice.h"
#include "data/EquipmentBehaviourSkillable.h"
#include "data/EquipmentBehaviourTag.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentInfoDefault.h"
#include "data/EquipmentI2LocBhvConsumableMax.h"
#include "data/EquipmentI2LocItem.h"
#include "data/EquipmentI2LocOwnerBuffableKinds.h"
#include "data/EquipmentInstance.h"
#include "data/I2LocValueList.h"

namespace Cindral::Dungeon::Data {

namespace {

// The asset, its behaviour kinds, the run-time item and its slot record, and the buff
// constraints that test a commander's weapons. The behaviours' records are save-only: they are
// registered with the save types, so content cannot name them.
using Equipments = DataTypes::Family<
    Equipment,
    EquipmentBehaviourDescription,
    EquipmentBehaviourMainBar,
    EquipmentBehaviourIcon,
    EquipmentBehaviourSkillable,
    EquipmentBehaviourAttributable,
    EquipmentBehaviourTag,
    EquipmentBehaviourVessant,
    EquipmentBehaviourConsumable,
    EquipmentBehaviourBreakable,
    EquipmentBehaviourOwnerAttributeModifier,
    EquipmentBehaviourOwnerBuffable,
    EquipmentBehaviourOwnerPlayerBuffable,
    EquipmentBehaviourModelCustomize,
    EquipmentBehaviourModelCustomizeForgewright,
    EquipmentBehaviourPrice,
    EquipmentBehaviourOrbdrone,
    EquipmentInstance,
    EquipmentInfoDefault,
    BuffConstraintNoMeleeWeapon,
    BuffConstraintNoRangeWeapon>;

// An item's description lines and the values they read from the item.
using EquipmentTexts = DataTypes::Family<
    Attacks::EquipmentI2LocItem,
    Attacks::EquipmentI2LocBhvConsumableMax,
    Attacks::EquipmentI2LocOwnerBuffableCritical,
    Attacks::EquipmentI2LocOwnerBuffableDodge,
    Attacks::EquipmentI2LocOwnerBuffableGenericCritical,
    Attacks::EquipmentI2LocOwnerBuffableInitiative,
    Attacks::EquipmentI2LocOwnerBuffableMovement,
    Attacks::EquipmentI2LocOwnerBuffablEnergyDamage,
    Attacks::EquipmentI2LocOwnerBuffableUpdateArmorEnergicalMax,
    Attacks::EquipmentI2LocOwnerBuffableUpdateArmorPhysicalMax,
    Attacks::EquipmentI2LocOwnerBuffableUpdateHpMax,
    Attacks::EquipmentI2LocOwnerBuffablPhysicalDamage>;

// The item text values that content names by class inside a description line.
template <class... T>
void RegisterValueClasses(DataTypes::Family<Attacks::EquipmentI2LocItem, T...>*)
{
    (I2LocValueList<Attacks::EquipmentI2LocDynamicValue>::Register<T>(Blackbox::BlackboxText::TypeName(typeid(T))), ...);
}

} // namespace

bool DataTypes::RegisterEquipmentContent(Brasswick::Engine::ContentRegistry& content)
{
    const bool ok = Equipments::RegisterContent(content);
    RegisterValueClasses(static_cast<EquipmentTexts*>(nullptr));
    return EquipmentTexts::RegisterContent(content) && ok;
}

void DataTypes::RegisterEquipmentSaved(Brasswick::Engine::TypeRegistry& types)
{
    Equipments::RegisterSaved(types);
    EquipmentTexts::RegisterSaved(types);
    RegisterValueClasses(static_cast<EquipmentTexts*>(nullptr));
}

} // namespace Cindral::Dungeon::Data
