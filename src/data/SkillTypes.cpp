/*
 * Gathers skill-related classes into typed lists and hands each list to two registries, one for
 * content and one for saved data. The lists are compile-time aliases, so a class is added by
 * including its header and naming it in one list, and both passes then pick it up. The content
 * pass reports whether every list was accepted, while the saved pass returns nothing. In both
 * passes the text values take a second step that enters them by class name in a value list; that
 * list is reached through a static call, without either registry object.
 */
#include "data/DataTypes.h"

#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCounter.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourCooldownBrainCanister.h"
#include "data/SkillBehaviourCooldownHealingClaw.h"
#include "data/SkillBehaviourCooldownPrismShield.h"
#include "data/SkillBehaviourCooldownSanctusCanister.h"
#include "data/SkillBehaviourCooldownScanner.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillBehaviourVessant.h"
// Skill descriptions, info display and use checks.
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourOrbdroneDescription.h"
#include "data/SkillInfoDefault.h"
// The check kinds of single skills.
#include "data/SkillEscapeInfo.h"
#include "data/SkillGeneratorExplodeInfo.h"
#include "data/SkillRapidFireInfo.h"
#include "data/SkillQuickMetalInfo.h"
#include "data/SkillMoveInfo.h"
#include "data/SkillBlinkShiftInfo.h"
#include "data/SkillProvocationInfo.h"
#include "data/SkillSpotLightInfo.h"
#include "data/SkillShadowWalkInfo.h"
#include "data/SkillPrismFieldGeneratorInfo.h"
#include "data/SkillSanctusCanisterInfo.h"
#include "data/SkillMitesFeederMandiblesInfo.h"
#include "data/SkillOrbdroneRecallInfo.h"
#include "data/SkillCrawlithSpawnMiteInfo.h"
#include "data/SkillAssistInfo.h"
#include "data/SkillCleanseInfo.h"
#include "data/SkillDefensiveMatrixInfo.h"
#include "data/SkillTallowainHealInfo.h"
#include "data/SkillNerrowBlasterOverloadInfo.h"
#include "data/SkillNerrowShredderOverloadInfo.h"
#include "data/SkillZorrikCarbineInfo.h"
#include "data/SkillHealingClawInfo.h"
#include "data/SkillMitesHealInfo.h"
#include "data/SkillOverZealousInfo.h"
#include "data/SkillReinforcementInfo.h"
#include "data/SkillSwapInfo.h"
#include "data/SkillKyrathiRestorationProtocolInfo.h"
#include "data/I2LocValueList.h"
#include "data/SkillI2LocItem.h"
// The values skill texts read from their skill.
#include "data/SkillI2LocAttributeKinds.h"
#include "data/SkillI2LocEquipmentOwnerAttributeKinds.h"
#include "data/SkillI2LocOwnerAttributeModifierKinds.h"
#include "data/SkillI2LocOwnerBuffableKinds.h"
#include "data/SkillI2LocOwnerBuffableShield.h"
#include "data/SkillI2LocOwnerBuffableBeforeAttackKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeFieldKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeOrbdroneExtractCognition.h"
#include "data/SkillI2LocOwnerBuffableInitializeModifierKinds.h"
#include "data/SkillI2LocOwnerBuffableInitializeCognitionFreedom.h"
#include "data/SkillI2LocTargetBuffableKinds.h"
#include "data/SkillI2LocTargetBuffableTurnKinds.h"
#include "data/SkillI2LocTargetInfoRange.h"
#include "data/SkillI2LocTargetInfoValue.h"
#include "data/SkillStatCooldown.h"
#include "data/SkillStatCritical.h"
#include "data/SkillStatOwnerBuffAggroRange.h"
#include "data/SkillStatTargetDamage.h"
#include "data/SkillStatTargetDamageArea.h"
#include "data/SkillStatTargetHeal.h"
#include "data/SkillStatTargetRadius.h"
#include "data/SkillStatTargetRange.h"
#include "data/SkillStatCustom.h"
#include "data/SkillStatColorTargetDamage.h"
#include "data/SkillStatColorTargetHeal.h"

namespace Cindral::Dungeon::Data {

namespace {

// The behaviours a skill asset holds in its slots.
using Skills = DataTypes::Family<SkillBehaviourTag, SkillBehaviourType, SkillBehaviourCooldown, SkillBehaviourTarget,
                                 SkillBehaviourTask, SkillBehaviourCustomGetDamageToDeal,
                                 SkillBehaviourOwnerBuffableBeforeAttack, SkillBehaviourVessant>;
// The enhanced-equipment cooldowns and the buffs a skill gives its owner at initialisation.
using EnhancedSkills = DataTypes::Family<SkillBehaviourCooldownBrainCanister, SkillBehaviourCooldownSanctusCanister,
                                         SkillBehaviourCooldownScanner, SkillBehaviourCooldownHealingClaw,
                                         SkillBehaviourCooldownPrismShield, SkillBehaviourOwnerBuffableInitialize>;
// The presentation, cost, marker, owner-modifier and buff-list slots.
using SkillSlots = DataTypes::Family<SkillBehaviourIcons, SkillBehaviourSound, SkillBehaviourMainBar,
                                     SkillBehaviourTacticalPointCost, SkillBehaviourOpportunityAttack,
                                     SkillBehaviourCounter, SkillBehaviourOwnerAttributeModifier,
                                     SkillBehaviourOwnerBuffable, SkillBehaviourTargetBuffable>;

// Skill descriptions, info display and use checks: the slots, their text items, stat rows and
// the check kinds.
using SkillTexts = DataTypes::Family<SkillBehaviourDescription, SkillBehaviourOrbdroneDescription,
                                     SkillBehaviourInfoDisplay, SkillBehaviourInfo,
                                     SkillInfoDefault, Attacks::SkillI2LocItem>;
// The stat rows of skill tooltips and the colours a row may take.
using SkillStats = DataTypes::Family<Attacks::SkillStatCooldown, Attacks::SkillStatCritical, Attacks::SkillStatOwnerBuffAggroRange, Attacks::SkillStatTargetDamage, Attacks::SkillStatTargetDamageArea, Attacks::SkillStatTargetHeal, Attacks::SkillStatTargetRadius, Attacks::SkillStatTargetRange, Attacks::SkillStatCustom, Attacks::SkillStatColorTargetDamage, Attacks::SkillStatColorTargetHeal>;

// The values skill texts read from their skill, by where they look.
using SkillTextValues = DataTypes::Family<
    Attacks::SkillI2LocAttributeConsumableUseItem,
    Attacks::SkillI2LocAttributeVessantIncrease,
    Attacks::SkillI2LocAttributePushback,
    Attacks::SkillI2LocEquipmentOwnerAttributeRange,
    Attacks::SkillI2LocOwnerAttributeModifierMovementRangeMax,
    Attacks::SkillI2LocOwnerAttributeModifierRange,
    Attacks::SkillI2LocOwnerAttributeModifierWeaponCognitionCost,
    Attacks::SkillI2LocOwnerBuffableAggroArmorEnerg,
    Attacks::SkillI2LocOwnerBuffableAggroArmorPhys,
    Attacks::SkillI2LocOwnerBuffableArmorEnergical,
    Attacks::SkillI2LocOwnerBuffableArmorPhysical,
    Attacks::SkillI2LocOwnerBuffableDamageMinimumTurn,
    Attacks::SkillI2LocOwnerBuffableEnergyDamage,
    Attacks::SkillI2LocOwnerBuffablePhysicalDamage,
    Attacks::SkillI2LocOwnerBuffableShield,
    Attacks::SkillI2LocOwnerBuffableBeforeAttackBreakArmorEner,
    Attacks::SkillI2LocOwnerBuffableBeforeAttackBreakArmorPhys,
    Attacks::SkillI2LocOwnerBuffableInitializeArmorBreakerEnergy,
    Attacks::SkillI2LocOwnerBuffableInitializeArmorBreakerPhysical,
    Attacks::SkillI2LocOwnerBuffableInitializeCognitionPerKill,
    Attacks::SkillI2LocOwnerBuffableInitializeCognitionPerTurn,
    Attacks::SkillI2LocOwnerBuffableInitializeCogVesperinCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeCorruptedTechnologyDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedBrainCanisterCooldown,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldCooldown,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedPrismShieldStrength,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedRepairCooldown,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedRepairHeal,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedSanctusCanisterCooldown,
    Attacks::SkillI2LocOwnerBuffableInitializeEnhancedScannerCooldown,
    Attacks::SkillI2LocOwnerBuffableInitializeFastXP,
    Attacks::SkillI2LocOwnerBuffableInitializeFleshProtocolDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeKnowledge,
    Attacks::SkillI2LocOwnerBuffableInitializeIsotrelBullets,
    Attacks::SkillI2LocOwnerBuffableInitializeReanimationProtocolHeal,
    Attacks::SkillI2LocOwnerBuffableInitializeRepairPerTurn,
    Attacks::SkillI2LocOwnerBuffableInitializeRepairPerTurnBeginTurn,
    Attacks::SkillI2LocOwnerBuffableInitializeThrandelCriticalUp,
    Attacks::SkillI2LocOwnerBuffableInitializeThrandelDamageUp,
    Attacks::SkillI2LocOwnerBuffableInitializeUpdateEnergicalArmor,
    Attacks::SkillI2LocOwnerBuffableInitializeUpdatePhysicalArmor,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneAttack,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmEner,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneRepairArmPhys,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneForgewrightBuff,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuff,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneTroopBuffMove,
    Attacks::SkillI2LocOwnerBuffableInitializeOrbdroneExtractCognition,
    Attacks::SkillI2LocOwnerBuffableInitializeVanthornCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeVanthornDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeVanthornMovementRangeMax,
    Attacks::SkillI2LocOwnerBuffableInitializeArdelionCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeArdelionDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeArdelionMovementRangeMax,
    Attacks::SkillI2LocOwnerBuffableInitializeArdelionRange,
    Attacks::SkillI2LocOwnerBuffableInitializeTravellerCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeTravellerDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeTravellerMovementRangeMax,
    Attacks::SkillI2LocOwnerBuffableInitializeTravellerRange,
    Attacks::SkillI2LocOwnerBuffableInitializeCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeGenericCritical,
    Attacks::SkillI2LocOwnerBuffableInitializeGenericDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeGenericMovement,
    Attacks::SkillI2LocOwnerBuffableInitializeGenericRange,
    Attacks::SkillI2LocOwnerBuffableInitializeEscape,
    Attacks::SkillI2LocOwnerBuffableInitializeTroopsBuffArmorEnergical,
    Attacks::SkillI2LocOwnerBuffableInitializeTroopsBuffArmorPhysical,
    Attacks::SkillI2LocOwnerBuffableInitializeTroopsBuffDamage,
    Attacks::SkillI2LocOwnerBuffableInitializeCognitionFreedom,
    Attacks::SkillI2LocTargetBuffableAcid,
    Attacks::SkillI2LocTargetBuffableBurn,
    Attacks::SkillI2LocTargetBuffableUpdateArmorEnergicalMax,
    Attacks::SkillI2LocTargetBuffableUpdateArmorPhysicalMax,
    Attacks::SkillI2LocTargetBuffableDefensiveMatrix,
    Attacks::SkillI2LocTargetBuffableBattlefieldOptimizationCritical,
    Attacks::SkillI2LocTargetBuffableBattlefieldOptimizationDamage,
    Attacks::SkillI2LocTargetBuffableGenericCritical,
    Attacks::SkillI2LocTargetBuffableGenericDamage,
    Attacks::SkillI2LocTargetBuffableStimulateCritical,
    Attacks::SkillI2LocTargetBuffableStimulateDamage,
    Attacks::SkillI2LocTargetBuffableStimulateMovement,
    Attacks::SkillI2LocTargetBuffableTurnAcid,
    Attacks::SkillI2LocTargetBuffableTurnBurn,
    Attacks::SkillI2LocTargetBuffableTurnDisarm,
    Attacks::SkillI2LocTargetBuffableTurnImmobilize,
    Attacks::SkillI2LocTargetBuffableTurnGlimmartMark,
    Attacks::SkillI2LocTargetInfoRange,
    Attacks::SkillI2LocTargetInfoValue>;

// The check kinds of single skills: those that add a condition to executing, and those that
// restrict targets or offering.
using SkillExecuteChecks = DataTypes::Family<SkillEscapeInfo, SkillGeneratorExplodeInfo, SkillRapidFireInfo,
                                             SkillQuickMetalInfo, SkillMoveInfo, SkillBlinkShiftInfo,
                                             SkillProvocationInfo, SkillSpotLightInfo, SkillShadowWalkInfo,
                                             SkillPrismFieldGeneratorInfo, SkillSanctusCanisterInfo,
                                             SkillMitesFeederMandiblesInfo, SkillOrbdroneRecallInfo,
                                             SkillCrawlithSpawnMiteInfo>;
using SkillTargetChecks = DataTypes::Family<SkillAssistInfo, SkillCleanseInfo, SkillDefensiveMatrixInfo,
                                            SkillTallowainHealInfo, SkillNerrowBlasterOverloadInfo,
                                            SkillNerrowShredderOverloadInfo, SkillZorrikCarbineInfo,
                                            SkillHealingClawInfo, SkillMitesHealInfo, SkillOverZealousInfo,
                                            SkillReinforcementInfo, SkillSwapInfo,
                                            SkillKyrathiRestorationProtocolInfo>;

// The skill text values that content names by class inside a description line.
template <class... T>
void RegisterValueClasses(DataTypes::Family<T...>*)
{
    (I2LocValueList<Attacks::SkillI2LocDynamicValue>::Register<T>(Blackbox::BlackboxText::TypeName(typeid(T))), ...);
}

} // namespace

// Offers all eight lists to the content registry and returns true only if each of them was
// accepted. A failure does not stop the pass: the remaining lists are still registered, so one run
// gives every list its chance to be processed. A new class needs no change here when it joins an
// existing list, but a new list needs a line in this function and another in RegisterSkillSaved,
// or its classes reach just one of the two registries.
bool DataTypes::RegisterSkillContent(Brasswick::Engine::ContentRegistry& content)
{
    // The first result starts the running verdict. From here on it can only stay as it is or drop
    // to false, since each later line combines its own result with it.
    bool ok = Skills::RegisterContent(content);
    // The call stands to the left of && on purpose of order: the left side is evaluated in any
    // case, whereas "ok && RegisterContent(content)" would skip the call once ok is false. For
    // example, if the first list fails and this one succeeds, true && false keeps ok false, yet
    // this list has been registered. The lines below depend on the same order.
    ok = EnhancedSkills::RegisterContent(content) && ok;
    ok = SkillSlots::RegisterContent(content) && ok;
    // This list mixes namespaces: SkillI2LocItem comes from Attacks and the other entries from
    // Data. The alias hides that from the calls, but an Attacks class needs its prefix when it is
    // added to a list.
    ok = SkillTexts::RegisterContent(content) && ok;
    // This is the one list used twice in a pass, first as ordinary content types and then by class
    // name in the next call. Adding a value class to it covers both uses; adding the class to
    // another list would leave out the registration by name.
    ok = SkillTextValues::RegisterContent(content) && ok;
    // The null pointer is never dereferenced. It carries only the list's type, from which the
    // compiler deduces the classes in the pack. The fold over the comma operator then makes one
    // Register call per class, from left to right: a list of A and B would give Register for A and
    // after it Register for B. Each name is derived from the class's own type information and not
    // from a literal, so renaming a class can change the name that description lines must use. The
    // helper returns void, so this step has no part in ok.
    RegisterValueClasses(static_cast<SkillTextValues*>(nullptr));
    // A listed base class does not bring its derived classes along. That is why the area damage
    // and radius rows have entries of their own beside the damage and range rows they extend, and
    // a further derived row would need one too.
    ok = SkillStats::RegisterContent(content) && ok;
    // The check kinds of single skills.
    ok = SkillExecuteChecks::RegisterContent(content) && ok;
    // SkillSwapInfo and SkillTallowainHealInfo belong to this list because they override
    // CanTarget, the second one CanUse as well. The split from the execute checks is for the
    // reader: both lists go through the same calls, so moving a class between them would still
    // register it once in each pass.
    ok = SkillTargetChecks::RegisterContent(content) && ok;
    // False says that at least one list failed, but not which one, and it does not mean that
    // nothing was registered, because the lists before and after the failing one were offered as
    // well.
    return ok;
}

// Offers the same eight lists, in the same order, to the registry for saved types. Both passes
// read the same aliases, so the classes inside a list cannot drift apart between content and saved
// data; only a list left out of one of the functions can cause a difference. There is no verdict
// to build up here, so the calls are plain statements and the caller gets no result to test.
void DataTypes::RegisterSkillSaved(Brasswick::Engine::TypeRegistry& types)
{
    Skills::RegisterSaved(types);
    EnhancedSkills::RegisterSaved(types);
    SkillSlots::RegisterSaved(types);
    SkillTexts::RegisterSaved(types);
    SkillTextValues::RegisterSaved(types);
    // Repeated from the content pass so that the names are entered even when only this function
    // has run. When both have run, Register receives each class a second time under the same name,
    // so a change to Register has to allow for repeats. The registry passed to this function plays
    // no part in the call.
    RegisterValueClasses(static_cast<SkillTextValues*>(nullptr));
    SkillStats::RegisterSaved(types);
    // The check kinds of single skills.
    SkillExecuteChecks::RegisterSaved(types);
    // With this line the two passes match list for list; a list appended to one of them belongs in
    // the other as well.
    SkillTargetChecks::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
