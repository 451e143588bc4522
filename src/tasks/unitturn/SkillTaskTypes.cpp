/*
 * Builds the one table of concrete skill task classes that can be handled through
 * ITaskNodeSkillable, spanning movement, attacks, abilities and enemy skills. The classes are
 * named as template arguments, so the table's content is fixed at compile time, and each class's
 * header has to be included here for its full definition to be known. Aiming and execution are
 * separate classes with separate entries, so a skill that has both needs both listed. The table is
 * built on the first call to Get and shared by every later one.
 */
#include "tasks/unitturn/SkillTaskTypes.h"

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkill.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectPrepare.h"
// Unit control layer
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
// Skill bar: the attack aiming kinds
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
// Move execution and payment
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"
// The drone's skills
#include "tasks/attacks/TaskSkillOrbdroneAttachExecute.h"
#include "tasks/attacks/TaskSkillOrbdroneAttachPrepare.h"
#include "tasks/attacks/TaskSkillOrbdroneExecute.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetExecute.h"
#include "tasks/attacks/TaskSkillOrbdroneMoveOrTargetPrepare.h"
#include "tasks/attacks/TaskSkillOrbdronePrepare.h"
// The single-target weapons
#include "tasks/attacks/TaskSkillArmViceExecute.h"
#include "tasks/attacks/TaskSkillArmVicePrepare.h"
#include "tasks/attacks/TaskSkillCrawlithMeleeExecute.h"
#include "tasks/attacks/TaskSkillCrawlithMeleePrepare.h"
#include "tasks/attacks/TaskSkillCrushingBlowExecute.h"
#include "tasks/attacks/TaskSkillCrushingBlowPrepare.h"
#include "tasks/attacks/TaskSkillDisableShotExecute.h"
#include "tasks/attacks/TaskSkillDisableShotPrepare.h"
#include "tasks/attacks/TaskSkillFlecheteBlasterExecute.h"
#include "tasks/attacks/TaskSkillFlecheteBlasterPrepare.h"
#include "tasks/attacks/TaskSkillGlarePistolExecute.h"
#include "tasks/attacks/TaskSkillGlarePistolOthrinExecute.h"
#include "tasks/attacks/TaskSkillGlarePistolOthrinPrepare.h"
#include "tasks/attacks/TaskSkillGlarePistolPrepare.h"
#include "tasks/attacks/TaskSkillGlimmartBlastPistolExecute.h"
#include "tasks/attacks/TaskSkillGlimmartBlastPistolPrepare.h"
#include "tasks/attacks/TaskSkillGlimmartVipristleExecute.h"
#include "tasks/attacks/TaskSkillGlimmartVipristlePrepare.h"
#include "tasks/attacks/TaskSkillIsotrelCarbineExecute.h"
#include "tasks/attacks/TaskSkillIsotrelCarbinePrepare.h"
#include "tasks/attacks/TaskSkillKeeningBladesExecute.h"
#include "tasks/attacks/TaskSkillKeeningBladesPrepare.h"
#include "tasks/attacks/TaskSkillLordAshbaradMeleeExecute.h"
#include "tasks/attacks/TaskSkillLordAshbaradMeleePrepare.h"
#include "tasks/attacks/TaskSkillLordQuthranMeleeExecute.h"
#include "tasks/attacks/TaskSkillLordQuthranMeleePrepare.h"
#include "tasks/attacks/TaskSkillLordQuthranRangeExecute.h"
#include "tasks/attacks/TaskSkillLordQuthranRangePrepare.h"
#include "tasks/attacks/TaskSkillLordSethnarMeleeExecute.h"
#include "tasks/attacks/TaskSkillLordSethnarMeleePrepare.h"
#include "tasks/attacks/TaskSkillLordTirzhelMeleeExecute.h"
#include "tasks/attacks/TaskSkillLordTirzhelMeleePrepare.h"
#include "tasks/attacks/TaskSkillMitesFeederMandiblesExecute.h"
#include "tasks/attacks/TaskSkillMitesFeederMandiblesPrepare.h"
#include "tasks/attacks/TaskSkillMoteCasterMeleeExecute.h"
#include "tasks/attacks/TaskSkillMoteCasterMeleePrepare.h"
#include "tasks/attacks/TaskSkillMoteCasterRangeExecute.h"
#include "tasks/attacks/TaskSkillMoteCasterRangePrepare.h"
#include "tasks/attacks/TaskSkillNerrowBlasterBayonetExecute.h"
#include "tasks/attacks/TaskSkillNerrowBlasterBayonetPrepare.h"
#include "tasks/attacks/TaskSkillNerrowBlasterBayonetPushBackExecute.h"
#include "tasks/attacks/TaskSkillNerrowBlasterBayonetPushBackPrepare.h"
#include "tasks/attacks/TaskSkillNerrowBlasterExecute.h"
#include "tasks/attacks/TaskSkillNerrowBlasterPrepare.h"
#include "tasks/attacks/TaskSkillNerrowShredderBayonetExecute.h"
#include "tasks/attacks/TaskSkillNerrowShredderBayonetPrepare.h"
#include "tasks/attacks/TaskSkillNerrowShredderBayonetPushbackExecute.h"
#include "tasks/attacks/TaskSkillNerrowShredderBayonetPushbackPrepare.h"
#include "tasks/attacks/TaskSkillNerrowShredderExecute.h"
#include "tasks/attacks/TaskSkillNerrowShredderPrepare.h"
#include "tasks/attacks/TaskSkillParalizeExecute.h"
#include "tasks/attacks/TaskSkillParalizePrepare.h"
#include "tasks/attacks/TaskSkillQuelliteRifleExecute.h"
#include "tasks/attacks/TaskSkillQuelliteRiflePrepare.h"
#include "tasks/attacks/TaskSkillRaggantClawsExecute.h"
#include "tasks/attacks/TaskSkillRaggantClawsPrepare.h"
#include "tasks/attacks/TaskSkillRattleboreExecute.h"
#include "tasks/attacks/TaskSkillRattleborePrepare.h"
#include "tasks/attacks/TaskSkillRavagerHeavyNerrowCannonExecute.h"
#include "tasks/attacks/TaskSkillRavagerHeavyNerrowCannonPrepare.h"
#include "tasks/attacks/TaskSkillRavagerNerrowCannonExecute.h"
#include "tasks/attacks/TaskSkillRavagerNerrowCannonPrepare.h"
#include "tasks/attacks/TaskSkillRevenantMeleeExecute.h"
#include "tasks/attacks/TaskSkillRevenantMeleePrepare.h"
#include "tasks/attacks/TaskSkillScorvaneBlasterExecute.h"
#include "tasks/attacks/TaskSkillScorvaneBlasterPrepare.h"
#include "tasks/attacks/TaskSkillScythidMeleeExecute.h"
#include "tasks/attacks/TaskSkillScythidMeleePrepare.h"
#include "tasks/attacks/TaskSkillScythidRangeExecute.h"
#include "tasks/attacks/TaskSkillScythidRangePrepare.h"
#include "tasks/attacks/TaskSkillStaffOfEmbersExecute.h"
#include "tasks/attacks/TaskSkillStaffOfEmbersPrepare.h"
#include "tasks/attacks/TaskSkillSurgeAxeExecute.h"
#include "tasks/attacks/TaskSkillSurgeAxeOthrinExecute.h"
#include "tasks/attacks/TaskSkillSurgeAxeOthrinPrepare.h"
#include "tasks/attacks/TaskSkillSurgeAxePrepare.h"
#include "tasks/attacks/TaskSkillSurgeSwordExecute.h"
#include "tasks/attacks/TaskSkillSurgeSwordPrepare.h"
#include "tasks/attacks/TaskSkillTendrachCombatExecute.h"
#include "tasks/attacks/TaskSkillTendrachCombatPrepare.h"
#include "tasks/attacks/TaskSkillTendrachOthrinExecute.h"
#include "tasks/attacks/TaskSkillTendrachOthrinPrepare.h"
#include "tasks/attacks/TaskSkillThalvernMeleeExecute.h"
#include "tasks/attacks/TaskSkillThalvernMeleePrepare.h"
#include "tasks/attacks/TaskSkillThalvernRangeExecute.h"
#include "tasks/attacks/TaskSkillThalvernRangePrepare.h"
#include "tasks/attacks/TaskSkillUmbrathMeleeExecute.h"
#include "tasks/attacks/TaskSkillUmbrathMeleePrepare.h"
#include "tasks/attacks/TaskSkillUmbrathRangeExecute.h"
#include "tasks/attacks/TaskSkillUmbrathRangePrepare.h"
// The abilities
#include "tasks/abilities/TaskSkillStimulateOwnerPrepare.h"
#include "tasks/abilities/TaskSkillStimulateOwnerExecute.h"
#include "tasks/abilities/TaskSkillStimulateSelectPrepare.h"
#include "tasks/abilities/TaskSkillStimulateSelectExecute.h"
#include "tasks/abilities/TaskSkillStimulateAllPrepare.h"
#include "tasks/abilities/TaskSkillStimulateAllExecute.h"
#include "tasks/abilities/TaskSkillTallowainHealPrepare.h"
#include "tasks/abilities/TaskSkillTallowainHealExecute.h"
#include "tasks/abilities/TaskSkillKyrathiRestorationProtocolPrepare.h"
#include "tasks/abilities/TaskSkillKyrathiRestorationProtocolExecute.h"
#include "tasks/abilities/TaskSkillHealingClawPrepare.h"
#include "tasks/abilities/TaskSkillHealingClawExecute.h"
#include "tasks/abilities/TaskSkillTendrachRepairPrepare.h"
#include "tasks/abilities/TaskSkillTendrachRepairExecute.h"
#include "tasks/abilities/TaskSkillDefensiveMatrixPrepare.h"
#include "tasks/abilities/TaskSkillDefensiveMatrixExecute.h"
#include "tasks/abilities/TaskSkillVisorathPrepare.h"
#include "tasks/abilities/TaskSkillVisorathExecute.h"
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedPrepare.h"
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedExecute.h"
#include "tasks/abilities/TaskSkillCleansePrepare.h"
#include "tasks/abilities/TaskSkillCleanseExecute.h"
#include "tasks/abilities/TaskSkillDefensiveProtocolPrepare.h"
#include "tasks/abilities/TaskSkillDefensiveProtocolExecute.h"
#include "tasks/abilities/TaskSkillPrismFieldGeneratorPrepare.h"
#include "tasks/abilities/TaskSkillPrismFieldGeneratorExecute.h"
#include "tasks/abilities/TaskSkillProvocationPrepare.h"
#include "tasks/abilities/TaskSkillProvocationExecute.h"
#include "tasks/abilities/TaskSkillSpotLightPrepare.h"
#include "tasks/abilities/TaskSkillSpotLightExecute.h"
#include "tasks/abilities/TaskSkillSpotLightSingleTargetPrepare.h"
#include "tasks/abilities/TaskSkillSpotLightSingleTargetExecute.h"
#include "tasks/abilities/TaskSkillReinforcementExecute.h"
#include "tasks/abilities/TaskSkillOthrinTechPrepare.h"
#include "tasks/abilities/TaskSkillOthrinTechExecute.h"
#include "tasks/abilities/TaskSkillBlessPrepare.h"
#include "tasks/abilities/TaskSkillBlessExecute.h"
#include "tasks/abilities/TaskSkillBlessAllPrepare.h"
#include "tasks/abilities/TaskSkillBlessAllExecute.h"
#include "tasks/abilities/TaskSkillFleshProtocolsPrepare.h"
#include "tasks/abilities/TaskSkillFleshProtocolsExecute.h"
#include "tasks/abilities/TaskSkillRapidFirePrepare.h"
#include "tasks/abilities/TaskSkillRapidFireExecute.h"
#include "tasks/abilities/TaskSkillWeaponCostFreePrepare.h"
#include "tasks/abilities/TaskSkillWeaponCostFreeExecute.h"
#include "tasks/abilities/TaskSkillPlasmaPowerCellPrepare.h"
#include "tasks/abilities/TaskSkillPlasmaPowerCellExecute.h"
#include "tasks/abilities/TaskSkillElectricGeneratorPrepare.h"
#include "tasks/abilities/TaskSkillElectricGeneratorExecute.h"
#include "tasks/abilities/TaskSkillUlmarothAlgorithmPrepare.h"
#include "tasks/abilities/TaskSkillUlmarothAlgorithmExecute.h"
#include "tasks/abilities/TaskSkillOverzealousPrepare.h"
#include "tasks/abilities/TaskSkillOverzealousExecute.h"
// The AI's weapon aims, line, cone and area attacks, and the enemy abilities it hands targets to
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"
#include "tasks/attacks/TaskSkillOrrivaxFireAttackPrepare.h"
#include "tasks/attacks/TaskSkillNerrowBlasterOverloadPrepare.h"
#include "tasks/attacks/TaskSkillNerrowShredderOverloadPrepare.h"
#include "tasks/attacks/TaskSkillZorrikCarbinePrepare.h"
#include "tasks/attacks/TaskSkillScorvaneBlasterOthrinPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaExecute.h"
#include "tasks/attacks/TaskSkillZephelPistolPrepare.h"
#include "tasks/attacks/TaskSkillZephelPistolExecute.h"
#include "tasks/attacks/TaskSkillZephelRifleExecute.h"
#include "tasks/attacks/TaskSkillHeavyZephelRiflePrepare.h"
#include "tasks/attacks/TaskSkillHeavyZephelRifleExecute.h"
#include "tasks/attacks/TaskSkillZephelScourgePrepare.h"
#include "tasks/attacks/TaskSkillZephelScourgeExecute.h"
#include "tasks/attacks/TaskSkillShockGoadPrepare.h"
#include "tasks/attacks/TaskSkillShockGoadExecute.h"
#include "tasks/attacks/TaskSkillZorrikCarbineExecute.h"
#include "tasks/attacks/TaskSkillScorvaneBlasterOthrinExecute.h"
#include "tasks/attacks/TaskSkillNerrowBlasterOverloadExecute.h"
#include "tasks/attacks/TaskSkillNerrowShredderOverloadExecute.h"
#include "tasks/attacks/TaskSkillTorsionCannonPrepare.h"
#include "tasks/attacks/TaskSkillTorsionCannonExecute.h"
#include "tasks/attacks/TaskSkillBrulgothTorsionCannonPrepare.h"
#include "tasks/attacks/TaskSkillBrulgothTorsionCannonExecute.h"
#include "tasks/attacks/TaskSkillHeavyGravCannonPrepare.h"
#include "tasks/attacks/TaskSkillHeavyGravCannonExecute.h"
#include "tasks/attacks/TaskSkillOrrivaxFireAttackExecute.h"
#include "tasks/attacks/TaskSkillTalvicFlamerPrepare.h"
#include "tasks/attacks/TaskSkillPyrelancePrepare.h"
#include "tasks/attacks/TaskSkillPyrelanceExecute.h"
#include "tasks/attacks/TaskSkillLordMorkhalMeleeExecute.h"
#include "tasks/attacks/TaskSkillLordVelkhorMeleeExecute.h"
#include "tasks/attacks/TaskSkillKyrathiAxeAreaDmgMeleeExecute.h"
// The cone and line shapes and their weapons
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsExecute.h"
#include "tasks/attacks/TaskSkillBrazimorCombustorPrepare.h"
#include "tasks/attacks/TaskSkillBrazimorCombustorExecute.h"
#include "tasks/attacks/TaskSkillTalvicFlamerExecute.h"
#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustorPrepare.h"
#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustorExecute.h"
#include "tasks/attacks/TaskSkillUlmarothRobotBrazimorCombustor360Execute.h"
#include "tasks/attacks/TaskSkillGlimmartBlasterPrepare.h"
#include "tasks/attacks/TaskSkillGlimmartBlasterExecute.h"
#include "tasks/attacks/TaskSkillHeavyGlimmartBlasterPrepare.h"
#include "tasks/attacks/TaskSkillHeavyGlimmartBlasterExecute.h"
#include "tasks/attacks/TaskSkillKyrathiAxeAreaDmgMeleePrepare.h"
#include "tasks/attacks/TaskSkillLordVelkhorMeleePrepare.h"
#include "tasks/attacks/TaskSkillLordMorkhalMeleePrepare.h"
#include "tasks/attacks/TaskSkillScathrilRayPrepare.h"
#include "tasks/attacks/TaskSkillScathrilRayExecute.h"
#include "tasks/attacks/TaskSkillPlasmaCaliverPrepare.h"
#include "tasks/attacks/TaskSkillPlasmaCaliverExecute.h"
#include "tasks/attacks/TaskSkillPlasmaCulverinPrepare.h"
#include "tasks/attacks/TaskSkillPlasmaCulverinExecute.h"
#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"
#include "tasks/abilities/TaskSkillStudyOfPainPrepare.h"
#include "tasks/abilities/TaskSkillTendrachCognitionPrepare.h"
#include "tasks/abilities/TaskSkillTendrachCognitionExecute.h"
#include "tasks/abilities/TaskSkillPactOfTheMachinePrepare.h"
#include "tasks/abilities/TaskSkillPactOfTheMachineExecute.h"
#include "tasks/abilities/TaskSkillMeleeProtocolPrepare.h"
#include "tasks/abilities/TaskSkillMeleeProtocolExecute.h"
#include "tasks/abilities/TaskSkillCommandFirePrepare.h"
#include "tasks/abilities/TaskSkillCommandFireExecute.h"
#include "tasks/abilities/TaskSkillNoiseReductorPrepare.h"
#include "tasks/abilities/TaskSkillNoiseReductorExecute.h"
#include "tasks/enemy/TaskSkillLordTeleport.h"
// The enemy abilities' aims
#include "tasks/enemy/TaskSkillLordReviveTargetPrepare.h"
#include "tasks/enemy/TaskSkillLordHealAllPrepare.h"
#include "tasks/enemy/TaskSkillShadowWalkPrepare.h"
#include "tasks/enemy/TaskSkillCrawlithWendriskPrepare.h"
#include "tasks/enemy/TaskSkillSentinelJumpPrepare.h"
#include "tasks/enemy/TaskSkillRekindlingOrbPrepare.h"
#include "tasks/enemy/TaskSkillUmbrathHourwellPrepare.h"
#include "tasks/enemy/TaskSkillUmbrathReviveTargetPrepare.h"
#include "tasks/enemy/TaskSkillRavagerWeaponLoadPrepare.h"
#include "tasks/enemy/TaskSkillRavagerHeavyWeaponLoadPrepare.h"
#include "tasks/enemy/TaskSkillDeflectionShieldPrepare.h"
// The enemy units' abilities
#include "tasks/enemy/TaskSkillShadowWalkExecute.h"
#include "tasks/enemy/TaskSkillSentinelJumpExecute.h"
#include "tasks/enemy/TaskSkillRekindlingOrbExecute.h"
#include "tasks/enemy/TaskSkillUmbrathHourwellExecute.h"
#include "tasks/enemy/TaskSkillUmbrathReviveTargetExecute.h"
#include "tasks/enemy/TaskSkillLordSethnarOpenSarcophagusExecute.h"
#include "tasks/enemy/TaskSkillKyrathiBossReinforcement.h"
#include "tasks/enemy/TaskSkillRavagerWeaponLoadExecute.h"
#include "tasks/enemy/TaskSkillRavagerHeavyWeaponLoadExecute.h"
#include "tasks/enemy/TaskSkillScythidCollectCognitionExecute.h"
#include "tasks/enemy/TaskSkillCrawlithWendriskExecute.h"
#include "tasks/enemy/TaskSkillDeflectionShieldExecute.h"
#include "tasks/enemy/TaskSkillGeneratorExplodeExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxFireWaveExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxFireWavePrepare.h"
#include "tasks/enemy/TaskSkillOrrivaxTaunt.h"
#include "tasks/enemy/TaskSkillNodeOrrivaxFireballMoveableExplode.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballMoveableExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballMoveablePrepare.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballStaticExecute.h"
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballStaticPrepare.h"
#include "tasks/enemy/TaskSkillQuickMetalRandomPrepare.h"
#include "tasks/enemy/TaskSkillQuickMetalRandomExecute.h"
#include "tasks/enemy/TaskSkillQuickMetalResetPrepare.h"
#include "tasks/enemy/TaskSkillQuickMetalResetExecute.h"
#include "tasks/enemy/TaskSkillQuickMetalWallPrepare.h"
#include "tasks/enemy/TaskSkillQuickMetalWallExecute.h"
#include "tasks/enemy/TaskSkillGeneratorShieldExecute.h"
#include "tasks/enemy/TaskSkillHelmrikAssist.h"
#include "tasks/enemy/TaskSkillHelmrikEscape.h"
#include "tasks/enemy/TaskSkillLordHealAllExecute.h"
#include "tasks/enemy/TaskSkillLordMorkhalSwapArmor.h"
#include "tasks/enemy/TaskSkillLordQuthranCollectCognitionExecute.h"
#include "tasks/enemy/TaskSkillLordReviveTargetExecute.h"
#include "tasks/enemy/TaskSkillLordTirzhelReinforcementExecute.h"
#include "tasks/enemy/TaskSkillLordMorkhalTauntExecute.h"
#include "tasks/enemy/TaskSkillLordSethnarTauntExecute.h"
#include "tasks/enemy/TaskSkillLordQuthranTauntExecute.h"
#include "tasks/enemy/TaskSkillLordAshbaradTauntExecute.h"
#include "tasks/enemy/TaskSkillLordTirzhelTauntExecute.h"
#include "tasks/enemy/TaskSkillLordVelkhorTauntExecute.h"
#include "tasks/enemy/TaskSkillKyrathiBossTaunt.h"
#include "tasks/enemy/TaskSkillLordAshbaradTeleportExecute.h"
#include "tasks/enemy/TaskSkillLordVelkhorTeleport.h"
// The construct's swarm laying and the swarm's repair
#include "tasks/enemy/TaskSkillCrawlithSpawnMitesExecute.h"
#include "tasks/enemy/TaskSkillCrawlithSpawnMitesPrepare.h"
#include "tasks/enemy/TaskSkillMitesHealExecute.h"
#include "tasks/enemy/TaskSkillMitesHealPrepare.h"
// The sniper's overwatch and escape
#include "tasks/enemy/TaskSkillSorvethBlinkShiftingExecute.h"
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Gives every caller the same table by reference, with nothing to free. To add a skill task,
// include its header above and add its class to the argument list below; the include alone does
// not register it. Classes from the attack, ability and enemy namespaces need their partial
// qualification, such as Attacks::Tasks, while the move and canticle tasks live in this namespace
// and are named bare.
const Blackbox::ClassTable<ITaskNodeSkillable>& SkillTaskTypes::Get()
{
    // A function-local static is initialised once, when control first reaches it, and the language
    // makes other threads wait for that to finish. This also avoids depending on the
    // initialisation order of globals in other source files. The group comments in the list are
    // only a reading aid, and a pair can be split between groups: TaskSkillTalvicFlamerPrepare
    // stands with the AI's weapons and TaskSkillTalvicFlamerExecute with the cone weapons. Search
    // the whole list before adding a class. Some skills have a single entry, as
    // TaskSkillReinforcementExecute does, with no aiming class beside it.
    static const auto table =
        Blackbox::ClassTable<ITaskNodeSkillable>::Of<TaskINodeSkillableSkill, TaskINodeSkillableSkillCanticleSelectPrepare,
                                                     TaskINodeSkillableSkillCanticleSelectExecute,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetExecute,
                                                     // Unit control layer
                                                     TaskINodeSkillableSkillMovePrepare,
                                                     // Skill bar: the attack aiming kinds
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetPrepare,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetCircleAreaPrepare,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaPrepare,
                                                     Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare,
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaExecute,
                                                     Attacks::Tasks::TaskSkillAttackSingleTargetCircleAreaExecute,
                                                     // Move execution and payment
                                                     TaskINodeSkillableSkillMoveExecute,
                                                     // The single-target weapons
                                                     Attacks::Tasks::TaskSkillScythidMeleePrepare,
                                                     Attacks::Tasks::TaskSkillScythidMeleeExecute,
                                                     Attacks::Tasks::TaskSkillScythidRangePrepare,
                                                     Attacks::Tasks::TaskSkillScythidRangeExecute,
                                                     Attacks::Tasks::TaskSkillArmVicePrepare,
                                                     Attacks::Tasks::TaskSkillArmViceExecute,
                                                     Attacks::Tasks::TaskSkillCrawlithMeleePrepare,
                                                     Attacks::Tasks::TaskSkillCrawlithMeleeExecute,
                                                     Attacks::Tasks::TaskSkillStaffOfEmbersPrepare,
                                                     Attacks::Tasks::TaskSkillStaffOfEmbersExecute,
                                                     Attacks::Tasks::TaskSkillKeeningBladesPrepare,
                                                     Attacks::Tasks::TaskSkillKeeningBladesExecute,
                                                     Attacks::Tasks::TaskSkillScorvaneBlasterPrepare,
                                                     Attacks::Tasks::TaskSkillScorvaneBlasterExecute,
                                                     Attacks::Tasks::TaskSkillRevenantMeleePrepare,
                                                     Attacks::Tasks::TaskSkillRevenantMeleeExecute,
                                                     Attacks::Tasks::TaskSkillLordTirzhelMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordTirzhelMeleeExecute,
                                                     Attacks::Tasks::TaskSkillRattleborePrepare,
                                                     Attacks::Tasks::TaskSkillRattleboreExecute,
                                                     Attacks::Tasks::TaskSkillTendrachCombatPrepare,
                                                     Attacks::Tasks::TaskSkillTendrachCombatExecute,
                                                     Attacks::Tasks::TaskSkillTendrachOthrinPrepare,
                                                     Attacks::Tasks::TaskSkillTendrachOthrinExecute,
                                                     Attacks::Tasks::TaskSkillParalizePrepare,
                                                     Attacks::Tasks::TaskSkillParalizeExecute,
                                                     Attacks::Tasks::TaskSkillMoteCasterMeleePrepare,
                                                     Attacks::Tasks::TaskSkillMoteCasterMeleeExecute,
                                                     Attacks::Tasks::TaskSkillMoteCasterRangePrepare,
                                                     Attacks::Tasks::TaskSkillMoteCasterRangeExecute,
                                                     Attacks::Tasks::TaskSkillGlimmartBlastPistolPrepare,
                                                     Attacks::Tasks::TaskSkillGlimmartBlastPistolExecute,
                                                     Attacks::Tasks::TaskSkillGlimmartVipristlePrepare,
                                                     Attacks::Tasks::TaskSkillGlimmartVipristleExecute,
                                                     Attacks::Tasks::TaskSkillSurgeAxePrepare,
                                                     Attacks::Tasks::TaskSkillSurgeAxeExecute,
                                                     Attacks::Tasks::TaskSkillSurgeAxeOthrinPrepare,
                                                     Attacks::Tasks::TaskSkillSurgeAxeOthrinExecute,
                                                     Attacks::Tasks::TaskSkillSurgeSwordPrepare,
                                                     Attacks::Tasks::TaskSkillSurgeSwordExecute,
                                                     Attacks::Tasks::TaskSkillIsotrelCarbinePrepare,
                                                     Attacks::Tasks::TaskSkillIsotrelCarbineExecute,
                                                     Attacks::Tasks::TaskSkillThalvernMeleePrepare,
                                                     Attacks::Tasks::TaskSkillThalvernMeleeExecute,
                                                     Attacks::Tasks::TaskSkillThalvernRangePrepare,
                                                     Attacks::Tasks::TaskSkillThalvernRangeExecute,
                                                     Attacks::Tasks::TaskSkillMitesFeederMandiblesPrepare,
                                                     Attacks::Tasks::TaskSkillMitesFeederMandiblesExecute,
                                                     Attacks::Tasks::TaskSkillCrushingBlowPrepare,
                                                     Attacks::Tasks::TaskSkillCrushingBlowExecute,
                                                     Attacks::Tasks::TaskSkillUmbrathMeleePrepare,
                                                     Attacks::Tasks::TaskSkillUmbrathMeleeExecute,
                                                     Attacks::Tasks::TaskSkillUmbrathRangePrepare,
                                                     Attacks::Tasks::TaskSkillUmbrathRangeExecute,
                                                     Attacks::Tasks::TaskSkillRavagerNerrowCannonPrepare,
                                                     Attacks::Tasks::TaskSkillRavagerNerrowCannonExecute,
                                                     Attacks::Tasks::TaskSkillRavagerHeavyNerrowCannonPrepare,
                                                     Attacks::Tasks::TaskSkillRavagerHeavyNerrowCannonExecute,
                                                     Attacks::Tasks::TaskSkillDisableShotPrepare,
                                                     Attacks::Tasks::TaskSkillDisableShotExecute,
                                                     Attacks::Tasks::TaskSkillRaggantClawsPrepare,
                                                     Attacks::Tasks::TaskSkillRaggantClawsExecute,
                                                     Attacks::Tasks::TaskSkillFlecheteBlasterPrepare,
                                                     Attacks::Tasks::TaskSkillFlecheteBlasterExecute,
                                                     Attacks::Tasks::TaskSkillQuelliteRiflePrepare,
                                                     Attacks::Tasks::TaskSkillQuelliteRifleExecute,
                                                     Attacks::Tasks::TaskSkillGlarePistolPrepare,
                                                     Attacks::Tasks::TaskSkillGlarePistolExecute,
                                                     Attacks::Tasks::TaskSkillGlarePistolOthrinPrepare,
                                                     Attacks::Tasks::TaskSkillGlarePistolOthrinExecute,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterBayonetPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterBayonetExecute,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterBayonetPushBackPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterBayonetPushBackExecute,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterExecute,
                                                     Attacks::Tasks::TaskSkillNerrowShredderBayonetPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowShredderBayonetExecute,
                                                     Attacks::Tasks::TaskSkillNerrowShredderBayonetPushbackPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowShredderBayonetPushbackExecute,
                                                     Attacks::Tasks::TaskSkillNerrowShredderPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowShredderExecute,
                                                     Attacks::Tasks::TaskSkillLordSethnarMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordSethnarMeleeExecute,
                                                     Attacks::Tasks::TaskSkillLordQuthranMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordQuthranMeleeExecute,
                                                     Attacks::Tasks::TaskSkillLordQuthranRangePrepare,
                                                     Attacks::Tasks::TaskSkillLordQuthranRangeExecute,
                                                     Attacks::Tasks::TaskSkillLordAshbaradMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordAshbaradMeleeExecute,
                                                     // The drone's skills
                                                     Attacks::Tasks::TaskSkillOrbdronePrepare,
                                                     Attacks::Tasks::TaskSkillOrbdroneExecute,
                                                     Attacks::Tasks::TaskSkillOrbdroneMoveOrTargetPrepare,
                                                     Attacks::Tasks::TaskSkillOrbdroneMoveOrTargetExecute,
                                                     Attacks::Tasks::TaskSkillOrbdroneAttachPrepare,
                                                     Attacks::Tasks::TaskSkillOrbdroneAttachExecute,
                                                     // The abilities
                                                     Abilities::Tasks::TaskSkillStimulateOwnerPrepare,
                                                     Abilities::Tasks::TaskSkillStimulateOwnerExecute,
                                                     Abilities::Tasks::TaskSkillStimulateSelectPrepare,
                                                     Abilities::Tasks::TaskSkillStimulateSelectExecute,
                                                     Abilities::Tasks::TaskSkillStimulateAllPrepare,
                                                     Abilities::Tasks::TaskSkillStimulateAllExecute,
                                                     Abilities::Tasks::TaskSkillTallowainHealPrepare,
                                                     Abilities::Tasks::TaskSkillTallowainHealExecute,
                                                     Abilities::Tasks::TaskSkillKyrathiRestorationProtocolPrepare,
                                                     Abilities::Tasks::TaskSkillKyrathiRestorationProtocolExecute,
                                                     Abilities::Tasks::TaskSkillHealingClawPrepare,
                                                     Abilities::Tasks::TaskSkillHealingClawExecute,
                                                     Abilities::Tasks::TaskSkillTendrachRepairPrepare,
                                                     Abilities::Tasks::TaskSkillTendrachRepairExecute,
                                                     Abilities::Tasks::TaskSkillDefensiveMatrixPrepare,
                                                     Abilities::Tasks::TaskSkillDefensiveMatrixExecute,
                                                     Abilities::Tasks::TaskSkillVisorathPrepare,
                                                     Abilities::Tasks::TaskSkillVisorathExecute,
                                                     Abilities::Tasks::TaskSkillOptimizationOfBattlefiedPrepare,
                                                     Abilities::Tasks::TaskSkillOptimizationOfBattlefiedExecute,
                                                     Abilities::Tasks::TaskSkillCleansePrepare,
                                                     Abilities::Tasks::TaskSkillCleanseExecute,
                                                     Abilities::Tasks::TaskSkillDefensiveProtocolPrepare,
                                                     Abilities::Tasks::TaskSkillDefensiveProtocolExecute,
                                                     Abilities::Tasks::TaskSkillPrismFieldGeneratorPrepare,
                                                     Abilities::Tasks::TaskSkillPrismFieldGeneratorExecute,
                                                     Abilities::Tasks::TaskSkillProvocationPrepare,
                                                     Abilities::Tasks::TaskSkillProvocationExecute,
                                                     Abilities::Tasks::TaskSkillSpotLightPrepare,
                                                     Abilities::Tasks::TaskSkillSpotLightExecute,
                                                     Abilities::Tasks::TaskSkillSpotLightSingleTargetPrepare,
                                                     Abilities::Tasks::TaskSkillSpotLightSingleTargetExecute,
                                                     Abilities::Tasks::TaskSkillReinforcementExecute,
                                                     Abilities::Tasks::TaskSkillOthrinTechPrepare,
                                                     Abilities::Tasks::TaskSkillOthrinTechExecute,
                                                     Abilities::Tasks::TaskSkillBlessPrepare,
                                                     Abilities::Tasks::TaskSkillBlessExecute,
                                                     Abilities::Tasks::TaskSkillBlessAllPrepare,
                                                     Abilities::Tasks::TaskSkillBlessAllExecute,
                                                     Abilities::Tasks::TaskSkillFleshProtocolsPrepare,
                                                     Abilities::Tasks::TaskSkillFleshProtocolsExecute,
                                                     Abilities::Tasks::TaskSkillRapidFirePrepare,
                                                     Abilities::Tasks::TaskSkillRapidFireExecute,
                                                     Abilities::Tasks::TaskSkillWeaponCostFreePrepare,
                                                     Abilities::Tasks::TaskSkillWeaponCostFreeExecute,
                                                     Abilities::Tasks::TaskSkillPlasmaPowerCellPrepare,
                                                     Abilities::Tasks::TaskSkillPlasmaPowerCellExecute,
                                                     Abilities::Tasks::TaskSkillElectricGeneratorPrepare,
                                                     Abilities::Tasks::TaskSkillElectricGeneratorExecute,
                                                     Abilities::Tasks::TaskSkillUlmarothAlgorithmPrepare,
                                                     Abilities::Tasks::TaskSkillUlmarothAlgorithmExecute,
                                                     Abilities::Tasks::TaskSkillOverzealousPrepare,
                                                     Abilities::Tasks::TaskSkillOverzealousExecute,
                                                     // The AI's weapon aims, line, cone and area attacks, and the enemy abilities it hands targets to
                                                     Attacks::Tasks::TaskSkillZephelRiflePrepare,
                                                     Attacks::Tasks::TaskSkillOrrivaxFireAttackPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterOverloadPrepare,
                                                     Attacks::Tasks::TaskSkillNerrowShredderOverloadPrepare,
                                                     Attacks::Tasks::TaskSkillZorrikCarbinePrepare,
                                                     Attacks::Tasks::TaskSkillScorvaneBlasterOthrinPrepare,
                                                     // The chain and circle weapons
                                                     Attacks::Tasks::TaskSkillZephelPistolPrepare,
                                                     Attacks::Tasks::TaskSkillZephelPistolExecute,
                                                     Attacks::Tasks::TaskSkillZephelRifleExecute,
                                                     Attacks::Tasks::TaskSkillHeavyZephelRiflePrepare,
                                                     Attacks::Tasks::TaskSkillHeavyZephelRifleExecute,
                                                     Attacks::Tasks::TaskSkillZephelScourgePrepare,
                                                     Attacks::Tasks::TaskSkillZephelScourgeExecute,
                                                     Attacks::Tasks::TaskSkillShockGoadPrepare,
                                                     Attacks::Tasks::TaskSkillShockGoadExecute,
                                                     Attacks::Tasks::TaskSkillZorrikCarbineExecute,
                                                     Attacks::Tasks::TaskSkillScorvaneBlasterOthrinExecute,
                                                     Attacks::Tasks::TaskSkillNerrowBlasterOverloadExecute,
                                                     Attacks::Tasks::TaskSkillNerrowShredderOverloadExecute,
                                                     Attacks::Tasks::TaskSkillTorsionCannonPrepare,
                                                     Attacks::Tasks::TaskSkillTorsionCannonExecute,
                                                     Attacks::Tasks::TaskSkillBrulgothTorsionCannonPrepare,
                                                     Attacks::Tasks::TaskSkillBrulgothTorsionCannonExecute,
                                                     Attacks::Tasks::TaskSkillHeavyGravCannonPrepare,
                                                     Attacks::Tasks::TaskSkillHeavyGravCannonExecute,
                                                     Attacks::Tasks::TaskSkillOrrivaxFireAttackExecute,
                                                     Attacks::Tasks::TaskSkillTalvicFlamerPrepare,
                                                     Attacks::Tasks::TaskSkillPyrelancePrepare,
                                                     Attacks::Tasks::TaskSkillPyrelanceExecute,
                                                     Attacks::Tasks::TaskSkillLordMorkhalMeleeExecute,
                                                     Attacks::Tasks::TaskSkillLordVelkhorMeleeExecute,
                                                     Attacks::Tasks::TaskSkillKyrathiAxeAreaDmgMeleeExecute,
                                                     // The cone and line shapes and their weapons
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepPrepare,
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetMultiProjectilesPrepare,
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepExecute,
                                                     Attacks::Tasks::TaskSkillAttackConeAreaTargetMultiProjectilesExecute,
                                                     Attacks::Tasks::TaskSkillAttackLineThroughtTargetsExecute,
                                                     Attacks::Tasks::TaskSkillBrazimorCombustorPrepare,
                                                     Attacks::Tasks::TaskSkillBrazimorCombustorExecute,
                                                     Attacks::Tasks::TaskSkillTalvicFlamerExecute,
                                                     Attacks::Tasks::TaskSkillUlmarothRobotBrazimorCombustorPrepare,
                                                     Attacks::Tasks::TaskSkillUlmarothRobotBrazimorCombustorExecute,
                                                     Attacks::Tasks::TaskSkillUlmarothRobotBrazimorCombustor360Execute,
                                                     Attacks::Tasks::TaskSkillGlimmartBlasterPrepare,
                                                     Attacks::Tasks::TaskSkillGlimmartBlasterExecute,
                                                     Attacks::Tasks::TaskSkillHeavyGlimmartBlasterPrepare,
                                                     Attacks::Tasks::TaskSkillHeavyGlimmartBlasterExecute,
                                                     Attacks::Tasks::TaskSkillKyrathiAxeAreaDmgMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordVelkhorMeleePrepare,
                                                     Attacks::Tasks::TaskSkillLordMorkhalMeleePrepare,
                                                     Attacks::Tasks::TaskSkillScathrilRayPrepare,
                                                     Attacks::Tasks::TaskSkillScathrilRayExecute,
                                                     Attacks::Tasks::TaskSkillPlasmaCaliverPrepare,
                                                     Attacks::Tasks::TaskSkillPlasmaCaliverExecute,
                                                     Attacks::Tasks::TaskSkillPlasmaCulverinPrepare,
                                                     Attacks::Tasks::TaskSkillPlasmaCulverinExecute,
                                                     Abilities::Tasks::TaskSkillStudyOfPainExecute,
                                                     Abilities::Tasks::TaskSkillStudyOfPainPrepare,
                                                     Abilities::Tasks::TaskSkillTendrachCognitionPrepare,
                                                     Abilities::Tasks::TaskSkillTendrachCognitionExecute,
                                                     Abilities::Tasks::TaskSkillPactOfTheMachinePrepare,
                                                     Abilities::Tasks::TaskSkillPactOfTheMachineExecute,
                                                     Abilities::Tasks::TaskSkillMeleeProtocolPrepare,
                                                     Abilities::Tasks::TaskSkillMeleeProtocolExecute,
                                                     Abilities::Tasks::TaskSkillCommandFirePrepare,
                                                     Abilities::Tasks::TaskSkillCommandFireExecute,
                                                     Abilities::Tasks::TaskSkillNoiseReductorPrepare,
                                                     Abilities::Tasks::TaskSkillNoiseReductorExecute,
                                                     Enemy::Tasks::TaskSkillLordTeleport,
                                                     // The enemy abilities' aims
                                                     Enemy::Tasks::TaskSkillLordReviveTargetPrepare,
                                                     Enemy::Tasks::TaskSkillLordHealAllPrepare,
                                                     Enemy::Tasks::TaskSkillShadowWalkPrepare,
                                                     Enemy::Tasks::TaskSkillCrawlithWendriskPrepare,
                                                     Enemy::Tasks::TaskSkillSentinelJumpPrepare,
                                                     Enemy::Tasks::TaskSkillRekindlingOrbPrepare,
                                                     Enemy::Tasks::TaskSkillUmbrathHourwellPrepare,
                                                     Enemy::Tasks::TaskSkillUmbrathReviveTargetPrepare,
                                                     Enemy::Tasks::TaskSkillRavagerWeaponLoadPrepare,
                                                     Enemy::Tasks::TaskSkillRavagerHeavyWeaponLoadPrepare,
                                                     Enemy::Tasks::TaskSkillDeflectionShieldPrepare,
                                                     // The enemy units' abilities
                                                     Enemy::Tasks::TaskSkillShadowWalkExecute,
                                                     Enemy::Tasks::TaskSkillSentinelJumpExecute,
                                                     Enemy::Tasks::TaskSkillRekindlingOrbExecute,
                                                     Enemy::Tasks::TaskSkillUmbrathHourwellExecute,
                                                     Enemy::Tasks::TaskSkillUmbrathReviveTargetExecute,
                                                     Enemy::Tasks::TaskSkillRavagerWeaponLoadExecute,
                                                     Enemy::Tasks::TaskSkillRavagerHeavyWeaponLoadExecute,
                                                     Enemy::Tasks::TaskSkillScythidCollectCognitionExecute,
                                                     // The buff-target skills and the generator's skills
                                                     Enemy::Tasks::TaskSkillDeflectionShieldExecute,
                                                     Enemy::Tasks::TaskSkillCrawlithWendriskExecute,
                                                     Enemy::Tasks::TaskSkillGeneratorShieldExecute,
                                                     Enemy::Tasks::TaskSkillGeneratorExplodeExecute,
                                                     // The lords' heals, revival, reinforcement, armour swap and cognition theft
                                                     Enemy::Tasks::TaskSkillLordTirzhelReinforcementExecute,
                                                     Enemy::Tasks::TaskSkillLordHealAllExecute,
                                                     Enemy::Tasks::TaskSkillLordReviveTargetExecute,
                                                     Enemy::Tasks::TaskSkillLordMorkhalSwapArmor,
                                                     Enemy::Tasks::TaskSkillLordQuthranCollectCognitionExecute,
                                                     // The star-god's fire wave and taunt
                                                     Enemy::Tasks::TaskSkillOrrivaxFireWavePrepare,
                                                     Enemy::Tasks::TaskSkillOrrivaxFireWaveExecute,
                                                     Enemy::Tasks::TaskSkillOrrivaxTaunt,
                                                     // The quick-metal floor's skills
                                                     Enemy::Tasks::TaskSkillQuickMetalRandomPrepare,
                                                     Enemy::Tasks::TaskSkillQuickMetalResetPrepare,
                                                     Enemy::Tasks::TaskSkillQuickMetalWallPrepare,
                                                     Enemy::Tasks::TaskSkillQuickMetalRandomExecute,
                                                     Enemy::Tasks::TaskSkillQuickMetalResetExecute,
                                                     Enemy::Tasks::TaskSkillQuickMetalWallExecute,
                                                     // The lords' and the sect boss's reinforcements
                                                     Enemy::Tasks::TaskSkillLordSethnarOpenSarcophagusExecute,
                                                     Enemy::Tasks::TaskSkillKyrathiBossReinforcement,
                                                     // The bosses' taunts and the lords' teleports
                                                     Enemy::Tasks::TaskSkillLordMorkhalTauntExecute,
                                                     Enemy::Tasks::TaskSkillLordSethnarTauntExecute,
                                                     Enemy::Tasks::TaskSkillLordQuthranTauntExecute,
                                                     Enemy::Tasks::TaskSkillLordAshbaradTauntExecute,
                                                     Enemy::Tasks::TaskSkillLordTirzhelTauntExecute,
                                                     Enemy::Tasks::TaskSkillLordVelkhorTauntExecute,
                                                     Enemy::Tasks::TaskSkillKyrathiBossTaunt,
                                                     Enemy::Tasks::TaskSkillLordAshbaradTeleportExecute,
                                                     Enemy::Tasks::TaskSkillLordVelkhorTeleport,
                                                     // The construct's swarm laying and the swarm's repair
                                                     Enemy::Tasks::TaskSkillCrawlithSpawnMitesPrepare,
                                                     Enemy::Tasks::TaskSkillCrawlithSpawnMitesExecute,
                                                     Enemy::Tasks::TaskSkillMitesHealPrepare,
                                                     Enemy::Tasks::TaskSkillMitesHealExecute,
                                                     // The star-god's summons and the moving fireball's burst
                                                     Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticPrepare,
                                                     Enemy::Tasks::TaskSkillOrrivaxSpawnFireballMoveablePrepare,
                                                     Enemy::Tasks::TaskSkillOrrivaxSpawnFireballStaticExecute,
                                                     Enemy::Tasks::TaskSkillOrrivaxSpawnFireballMoveableExecute,
                                                     Enemy::Tasks::TaskSkillNodeOrrivaxFireballMoveableExplode,
                                                     // The bodyguard's rescue and escape
                                                     Enemy::Tasks::TaskSkillHelmrikAssist,
                                                     Enemy::Tasks::TaskSkillHelmrikEscape,
                                                     // The sniper's overwatch and escape
                                                     Enemy::Tasks::TaskSkillSorvethOverwatchExecute,
                                                     Enemy::Tasks::TaskSkillSorvethBlinkShiftingExecute>("SkillTaskTypes");
    // The reference stays valid after the return because the table has static storage. It lasts
    // until static objects are destroyed at program exit, so it must not be used from a destructor
    // that may run after that.
    return table;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
