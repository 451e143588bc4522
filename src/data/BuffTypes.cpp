/*
 * Gathers the buff classes, their target constraints and their description parameters into ten
 * type lists, then passes those lists to a content registry and a saved-type registry. The lists
 * are compile-time aliases, so the two functions share membership but no runtime state, and
 * neither calls the other. The content function folds the outcomes into one bool, while the saved
 * function returns nothing. A new class needs its header included and its name in one list, after
 * which both functions cover it. BuffIconData stands outside the lists and goes to the content
 * registry alone.
 */
#include "data/DataTypes.h"

#include "data/Buff.h"
#include "data/BuffAutoCritical.h"
#include "data/BuffConstraintCindralTroops.h"
#include "data/BuffConstraintDrudge.h"
#include "data/BuffConstraintForgewright.h"
#include "data/BuffConstraintRaggant.h"
#include "data/BuffCriticalShot.h"
#include "data/BuffDamageMinimum.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/BuffDisable.h"
#include "data/BuffDisarm.h"
#include "data/BuffEquipmentLimitUsePerTurn.h"
#include "data/BuffEscape.h"
#include "data/BuffI2LocAttributeCritical.h"
#include "data/BuffI2LocAttributeDamage.h"
#include "data/BuffI2LocAttributeMovementRangeMax.h"
#include "data/BuffI2LocItem.h"
// Description parameters of damage, protocol, side-wide and canticle buffs
#include "data/BuffI2LocBuffCritical.h"
#include "data/BuffI2LocBuffEnergyDamage.h"
#include "data/BuffI2LocBuffPhysicalDamage.h"
#include "data/BuffI2LocBuffUlmarothDefenseProtocolPhys.h"
#include "data/BuffI2LocBuffUlmarothDefenseProtocolEner.h"
#include "data/BuffI2LocBuffPlayerUpdateDamage.h"
#include "data/BuffI2LocBuffPlayerUpdateMovement.h"
#include "data/BuffI2LocBuffPlayerUpdateArmorPhys.h"
#include "data/BuffI2LocBuffPlayerUpdateArmorEner.h"
#include "data/BuffI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffI2LocBuffPlayerIncantationsOfTheBrathmoorUpdateDamage.h"
#include "data/BuffI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffI2LocBuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffIconData.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffImmobilize.h"
#include "data/BuffKnockDown.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerCognitionPerTurn.h"
#include "data/BuffPlayerOnly.h"
#include "data/BuffPlayerReduceCognition.h"
#include "data/BuffShield.h"
#include "data/BuffVessant.h"
// Marker and value kinds
#include "data/BuffCounterAttack.h"
#include "data/BuffCounterMove.h"
#include "data/BuffCounterExecuteSkill.h"
#include "data/BuffBattleScout.h"
#include "data/BuffDisableScan.h"
#include "data/BuffBlessedWeapons.h"
#include "data/BuffCleansePassive.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "data/BuffSepulchanBerserk.h"
#include "data/BuffEnergizableOverload.h"
#include "data/BuffGeneric.h"
#include "data/BuffCritical.h"
#include "data/BuffDodge.h"
#include "data/BuffInitiative.h"
#include "data/BuffMovement.h"
#include "data/BuffDamageIncrease.h"
#include "data/BuffBattlefieldOptimization.h"
#include "data/BuffStimulate.h"
#include "data/BuffWeaponCostFree.h"
#include "data/BuffNodeGeneratorFreeze.h"
#include "data/BuffRandomTarget.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffFleshProtocol.h"
#include "data/BuffEnhancedBrainCanister.h"
#include "data/BuffEnhancedSanctusCanister.h"
#include "data/BuffEnhancedScanner.h"
#include "data/BuffEnhancedRepair.h"
#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffEnhancedElectricGenerator.h"
#include "data/BuffEnhancedPlasmaPowerCell.h"
#include "data/BuffFastXP.h"
#include "data/BuffUlmarothDefenseProtocol.h"
#include "data/BuffOthrinTech.h"
// Side-wide kinds
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/BuffPlayerUpdateRange.h"
#include "data/BuffPlayerReduceDamageEnergeticTaken.h"
#include "data/BuffPlayerReduceDamagePhysicalTaken.h"
#include "data/BuffPlayerDamagePhysicalUndodgeable.h"
#include "data/BuffPlayerDamageEnergeticUndodgeable.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffPlayerUpdateHpMax.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "data/BuffDungeonModifierVexilInitiative.h"
#include "data/BuffUnitBuffPlayer.h"
// Trigger buffs.
#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffMultiTask.h"
#include "data/BuffDeadScan.h"
#include "data/BuffGeneratorExplode.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffZorrikMovement.h"
#include "data/BuffVanthorn.h"
#include "data/BuffNoVessant.h"
#include "data/BuffUpdateHpMax.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
// Taunt, stealth, drone and conditional buffs.
#include "data/BuffAggro.h"
#include "data/BuffAggroTarget.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffOrbdroneAttack.h"
#include "data/BuffOrbdroneExtract.h"
#include "data/BuffOrbdroneRepair.h"
#include "data/BuffOrbdroneForgewrightBuff.h"
#include "data/BuffOrbdroneTroopBuff.h"
#include "data/BuffTraveller.h"
#include "data/BuffArdelionBuff.h"
// Description parameters read from trigger, taunt and matrix buffs.
#include "data/BuffI2LocBuffAcidDamage.h"
#include "data/BuffI2LocBuffBurnDamage.h"
#include "data/BuffI2LocBuffAggroArmorPhys.h"
#include "data/BuffI2LocBuffAggroArmorEner.h"
#include "data/BuffI2LocBuffAggroRange.h"
#include "data/BuffI2LocBuffDefensiveMatrix.h"
#include "data/BuffI2LocBuffKnowledgeCriticalUp.h"
#include "data/BuffI2LocBuffKnowledgeCriticalUpBonus.h"
#include "data/BuffI2LocBuffMorvaneThrandelCriticalUp.h"
#include "data/BuffI2LocBuffMorvaneThrandelCriticalUpBonus.h"
#include "data/BuffI2LocBuffMorvaneThrandelDamageUp.h"
#include "data/BuffI2LocBuffMorvaneThrandelDamageUpBonus.h"

namespace Cindral::Dungeon::Data {

namespace {

// The buff kinds (content assets, held copies saved in full).
using Buffs = DataTypes::Family<Buff, BuffEquipmentLimitUsePerTurn, BuffPlayer, BuffPlayerOnly, BuffPlayerReduceCognition,
                                BuffPlayerCognitionPerTurn, BuffDisable, BuffImmobilize, BuffDisarm, BuffKnockDown,
                                BuffEscape, BuffMorvaneInfiltratorStealth>;
// The kinds the hit formula reads on attackers and targets.
using HitBuffs = DataTypes::Family<BuffCriticalShot, BuffAutoCritical, BuffDamageMinimum, BuffIgnoreArmor, BuffVessant,
                                   BuffDefensiveMatrix, BuffShield>;
// Target constraints, written inside the buffs.
using Constraints = DataTypes::Family<BuffConstraintRaggant, BuffConstraintDrudge, BuffConstraintForgewright,
                                      BuffConstraintCindralTroops>;
// The description item and its parameters read from the buff.
using Descriptions = DataTypes::Family<BuffI2LocItem, BuffI2LocAttributeCritical, BuffI2LocAttributeDamage,
                                       BuffI2LocAttributeMovementRangeMax>;

// Marker and value kinds: read by class by the hit formula, the move and action checks and the
// skill rules.
using MarkerValueBuffs =
    DataTypes::Family<BuffCounterAttack, BuffCounterMove, BuffCounterExecuteSkill, BuffBattleScout, BuffDisableScan,
                      BuffBlessedWeapons, BuffCleansePassive, BuffRaggantBleedingTarget, BuffRaggantMovement, BuffSepulchanBerserk,
                      BuffEnergizableOverload, BuffGeneric, BuffCritical, BuffDodge, BuffInitiative, BuffMovement, BuffDamageIncrease,
                      BuffBattlefieldOptimization, BuffStimulate, BuffWeaponCostFree, BuffNodeGeneratorFreeze, BuffRandomTarget,
                      BuffArmorBreaker, BuffEnergyDamage, BuffPhysicalDamage, BuffFleshProtocol, BuffEnhancedBrainCanister,
                      BuffEnhancedSanctusCanister, BuffEnhancedScanner, BuffEnhancedRepair, BuffEnhancedPrismShield,
                      BuffEnhancedElectricGenerator, BuffEnhancedPlasmaPowerCell, BuffFastXP, BuffUlmarothDefenseProtocol,
                      BuffOthrinTech>;

// Side-wide kinds: held by a side, or passed on by it to its units.
using SideWideBuffs =
    DataTypes::Family<BuffPlayerUpdateDamage, BuffPlayerUpdateMovement, BuffPlayerUpdateRange,
                      BuffPlayerReduceDamageEnergeticTaken, BuffPlayerReduceDamagePhysicalTaken, BuffPlayerDamagePhysicalUndodgeable,
                      BuffPlayerDamageEnergeticUndodgeable, BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic,
                      BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical, BuffPlayerIncantationOfTheBrathmoorUpdateDamage,
                      BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor, BuffPlayerHushmereBreakEnergyArmor,
                      BuffPlayerLitanyOfTheZaphrineIgnoreArmor, BuffPlayerUpdateHpMax, BuffPlayerUpdateArmorEnergeticMax,
                      BuffPlayerUpdateArmorPhysicalMax, BuffPlayerLumivellDamageIncrease, BuffPlayerVexilReviveAccelerated,
                      BuffDungeonModifierVexilInitiative, BuffUnitBuffPlayer>;
// The trigger kinds: they hand out an effect task when their holder meets an event.
using TriggerBuffs =
    DataTypes::Family<BuffAcid, BuffBurn, BuffCorruptedTechnologyAfterAttack, BuffIsotrelBullets, BuffCognitionPerKill,
                      BuffCognitionPerTurn, BuffRepairPerTurn, BuffRepairPerTurnBeginTurn, BuffKnowledge,
                      BuffMorvaneThrandelCriticalUpAfterAttack, BuffMorvaneThrandelDamageUpAfterAttack,
                      BuffReanimationProtocolBeginTurn, BuffMultiTask, BuffDeadScan, BuffGeneratorExplode,
                      BuffGlimmartMark, BuffZorrikMovement, BuffVanthorn, BuffNoVessant, BuffUpdateHpMax,
                      BuffUpdateArmorEnergicalMax, BuffUpdateArmorPhysicalMax>;

// Taunts, the lent stealth, the drone's buffs and the buffs that test a commander's weapons.
using TauntDroneBuffs = DataTypes::Family<BuffAggro, BuffAggroTarget, BuffCogVesperinStealth, BuffOrbdroneAttack,
                                          BuffOrbdroneExtract, BuffOrbdroneRepair, BuffOrbdroneForgewrightBuff,
                                          BuffOrbdroneTroopBuff, BuffTraveller, BuffArdelionBuff>;

// The description parameters read from a field of a trigger, taunt or matrix buff.
using TriggerTauntDescriptions =
    DataTypes::Family<BuffI2LocBuffAcidDamage, BuffI2LocBuffBurnDamage, BuffI2LocBuffAggroArmorPhys,
                      BuffI2LocBuffAggroArmorEner, BuffI2LocBuffAggroRange, BuffI2LocBuffDefensiveMatrix,
                      BuffI2LocBuffKnowledgeCriticalUp, BuffI2LocBuffKnowledgeCriticalUpBonus,
                      BuffI2LocBuffMorvaneThrandelCriticalUp, BuffI2LocBuffMorvaneThrandelCriticalUpBonus,
                      BuffI2LocBuffMorvaneThrandelDamageUp, BuffI2LocBuffMorvaneThrandelDamageUpBonus>;

using DamageSideDescriptions =
    DataTypes::Family<BuffI2LocBuffCritical, BuffI2LocBuffEnergyDamage, BuffI2LocBuffPhysicalDamage,
                      BuffI2LocBuffUlmarothDefenseProtocolPhys, BuffI2LocBuffUlmarothDefenseProtocolEner,
                      BuffI2LocBuffPlayerUpdateDamage, BuffI2LocBuffPlayerUpdateMovement,
                      BuffI2LocBuffPlayerUpdateArmorPhys, BuffI2LocBuffPlayerUpdateArmorEner,
                      BuffI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic,
                      BuffI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical,
                      BuffI2LocBuffPlayerIncantationsOfTheBrathmoorUpdateDamage,
                      BuffI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor,
                      BuffI2LocBuffPlayerHushmereBreakEnergyArmor, BuffI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor>;

} // namespace

// The result is true only if the ten families and BuffIconData all report success. False does not
// tell which one failed, nor does it mean that nothing was registered: registrations that
// succeeded before or after the failure are not taken back here. Nothing is logged in this
// function either, so a caller learns only that the set is incomplete. The steps are linked
// through ok alone; none of them reads anything else that another step returned.
bool DataTypes::RegisterBuffContent(Brasswick::Engine::ContentRegistry& content)
{
    // Inside this file the bare name Buffs means the alias in the unnamed namespace, which hides
    // the Buffs namespace that the buff sources use for their tasks. Code added here that needs a
    // task class must therefore qualify it from an outer namespace. This first result seeds ok
    // directly, as there is no earlier value to combine it with.
    bool ok = Buffs::RegisterContent(content);
    // The call stands to the left of && so that it runs even when ok is already false. Suppose
    // this family fails: ok becomes false, Constraints::RegisterContent still runs on the next
    // line, and true && false keeps ok false. With the operands swapped, the first failure would
    // skip each later family, and one bad type would leave many others unregistered. Lines added
    // below need the same order.
    ok = HitBuffs::RegisterContent(content) && ok;
    // A constraint class is named in no buff list, so this is the only line that gives the
    // constraints to the content registry. Without it the buffs would be registered while the
    // parts written inside them would not.
    ok = Constraints::RegisterContent(content) && ok;
    // Description classes are split over three families: this one holds the item and the attribute
    // parameters, and the last two hold parameters tied to particular buffs. Listing a buff does
    // not bring its parameter along. BuffAcid, for example, sits in TriggerBuffs, while
    // BuffI2LocBuffAcidDamage needs its own entry in TriggerTauntDescriptions.
    ok = Descriptions::RegisterContent(content) && ok;
    // Marker and value kinds
    ok = MarkerValueBuffs::RegisterContent(content) && ok;
    // Side-wide kinds
    ok = SideWideBuffs::RegisterContent(content) && ok;
    // Trigger buffs.
    ok = TriggerBuffs::RegisterContent(content) && ok;
    // Taunt, stealth, drone and conditional buffs.
    ok = TauntDroneBuffs::RegisterContent(content) && ok;
    // Description parameters of trigger, taunt and matrix buffs.
    ok = TriggerTauntDescriptions::RegisterContent(content) && ok;
    // Description parameters of damage, protocol, side-wide and canticle buffs.
    ok = DamageSideDescriptions::RegisterContent(content) && ok;
    // This type is registered singly, with its name written out by hand, whereas the family calls
    // take no name here. Renaming the class would not change the string, so the two have to be
    // considered separately. The call again comes before ok, so the icon data is registered even
    // if a family failed.
    ok = content.RegisterType<BuffIconData>("BuffIconData") && ok;
    // Eleven results are folded into this value: ten successes and one failure, in whatever order,
    // end the same as eleven failures.
    return ok;
}

// Gives the same ten families to the type registry, so the kinds that content can name and those
// that a save can hold come from the same lists. The two functions are kept in step by hand: a
// family added to only one of them still compiles, and its classes would then reach one registry
// and not the other. A caller gets no result to test, unlike with the content registration.
void DataTypes::RegisterBuffSaved(Brasswick::Engine::TypeRegistry& types)
{
    // The list includes Buff itself, so the plain base class is registered along with the derived
    // kinds. The abstract BuffStealth, by contrast, is in none of the ten lists, so a concrete
    // class derived from it needs an entry of its own.
    Buffs::RegisterSaved(types);
    // Which list a buff sits in does not decide whether it is covered. Moving BuffShield from
    // HitBuffs to MarkerValueBuffs would still take it through both functions, only later in the
    // order. Leaving it out of all the lists would drop it from both registrations, and nothing in
    // this file would report that.
    HitBuffs::RegisterSaved(types);
    // A held buff is saved in full with its constraint inside it, so a saved buff can carry one of
    // these four classes. Dropping this line would leave the type registry without them here, even
    // though the content registry still gets them.
    Constraints::RegisterSaved(types);
    // This covers just the item and the three attribute parameters. The parameters tied to
    // particular buffs arrive through the last two calls of this function, so a change to this
    // list does not affect them.
    Descriptions::RegisterSaved(types);
    // Marker and value kinds
    MarkerValueBuffs::RegisterSaved(types);
    // Side-wide kinds
    SideWideBuffs::RegisterSaved(types);
    // Trigger buffs.
    TriggerBuffs::RegisterSaved(types);
    // Taunt, stealth, drone and conditional buffs.
    TauntDroneBuffs::RegisterSaved(types);
    // Description parameters of trigger, taunt and matrix buffs.
    TriggerTauntDescriptions::RegisterSaved(types);
    // Description parameters of damage, protocol, side-wide and canticle buffs.
    DamageSideDescriptions::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
