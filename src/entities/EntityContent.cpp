/*
 * Registers the content definitions, saved entity classes and scene components of the dungeon
 * under fixed text names, and copies definitions for entities about to be set up or spawned.
 * Register fills the content registry and remembers it in a shared pointer; RegisterComponents
 * fills the component registry and leaves that pointer alone. GetSerializer and Copy work through
 * the remembered registry, so Register has to run before an entity makes its first copy. A unit
 * kind is spread over four lists here (definition, saved class, node, placement), which are kept
 * in step by hand.
 */
#include "entities/EntityContent.h"

#include "data/BuffLibrary.h"
#include "data/DataTypes.h"
#include "data/Skill.h"
#include "entities/AreaSpawn.h"
#include "tasks/interactive/AreaSpawnEnemy.h"
#include "entities/AreaSpawnDataMb.h"
#include "entities/AreaTrigger.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllDataMb.h"
#include "entities/AreaTriggerGroundTrap.h"
#include "entities/AreaTriggerGroundTrapDataMb.h"
#include "entities/AshbaradPillar.h"
#include "entities/AshbaradPillarDataBase.h"
#include "entities/AshbaradPillarDataMb.h"
#include "entities/Barrier.h"
#include "entities/BarrierDataBase.h"
#include "entities/BarrierDataMb.h"
#include "entities/BarrierWall.h"
#include "entities/BarrierWallDataBase.h"
#include "entities/BarrierWallDataMb.h"
#include "entities/Brulgoth.h"
#include "entities/BrulgothDataBase.h"
#include "entities/BrulgothDataMb.h"
#include "entities/CindralLibrary.h"
#include "entities/CindralLibraryTest.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/DrudgeDataMb.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformDataMb.h"
#include "entities/EntityConfig.h"
#include "entities/EntityDataGroup.h"
#include "entities/EntityLibrary.h"
#include "entities/Faction.h"
#include "entities/FlyingPlatform.h"
#include "entities/QuickMetal.h"
#include "entities/FlyingPlatformDataMb.h"
#include "entities/FlyingPlatformPoint.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/ForgewrightDataMb.h"
#include "entities/Generator.h"
#include "entities/GeneratorDataBase.h"
#include "entities/GeneratorDataMb.h"
#include "entities/GridTile.h"
#include "entities/HalvanniRanger.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerDataMb.h"
#include "entities/HalvanniRangerMelee.h"
#include "entities/HalvanniRangerMeleeDataBase.h"
#include "entities/HalvanniRangerMeleeDataMb.h"
#include "entities/HalvanniVanguard.h"
#include "entities/HalvanniVanguardDataBase.h"
#include "entities/HalvanniVanguardDataMb.h"
#include "entities/HalvanniVanguardMelee.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"
#include "entities/HalvanniVanguardMeleeDataMb.h"
#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/KyrathiBossDataMb.h"
#include "entities/KyrathiDrudge.h"
#include "entities/KyrathiDrudgeDataBase.h"
#include "entities/KyrathiDrudgeDataMb.h"
#include "entities/KyrathiForgewright.h"
#include "entities/KyrathiForgewrightDataBase.h"
#include "entities/KyrathiForgewrightDataMb.h"
#include "entities/MitesTrap.h"
#include "entities/MitesTrapDataBase.h"
#include "entities/MitesTrapDataMb.h"
#include "entities/MorvaneInfiltrator.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "entities/MorvaneInfiltratorDataMb.h"
#include "entities/MorvaneThrandel.h"
#include "entities/MorvaneThrandelDataBase.h"
#include "entities/MorvaneThrandelDataMb.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierFence.h"
#include "entities/NodeBarrierWallFence.h"
#include "entities/NodeBrulgoth.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeHUDBattle.h"
#include "entities/NodeHUDExplo.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/NodeHalvanniRangerMelee.h"
#include "entities/NodeHalvanniVanguard.h"
#include "entities/NodeHalvanniVanguardMelee.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeKyrathiForgewrightSfx.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "entities/NodeMorvaneInfiltrator.h"
#include "entities/NodeMorvaneThrandel.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodePlayer.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeThrone.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/NodeVexilArchive.h"
#include "entities/NodeVexilComputer.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"
#include "entities/NodeGeneratorModel.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "entities/NodeVexilTurretModel.h"
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/NodeVexilOrrivaxLiftStep.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsModel.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/NodeVexilSentinelThalvern.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "entities/OrbdroneDataMb.h"
#include "entities/Player.h"
#include "entities/RagdollConfig.h"
#include "entities/RaggantSpawn.h"
#include "entities/RaggantSpawnDataBase.h"
#include "entities/RaggantSpawnDataMb.h"
#include "entities/Sarcophagus.h"
#include "entities/SarcophagusDataBase.h"
#include "entities/SarcophagusDataMb.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "entities/Throne.h"
#include "entities/ThroneDataBase.h"
#include "entities/ThroneDataMb.h"
#include "entities/UlmarothRobot.h"
#include "entities/UnitTraitTable.h"
#include "entities/UlmarothRobotDataBase.h"
#include "entities/UlmarothRobotDataMb.h"
#include "entities/VexilArchive.h"
#include "entities/VexilArchiveDataBase.h"
#include "entities/VexilArchiveDataMb.h"
#include "entities/VexilComputer.h"
#include "entities/VexilComputerDataBase.h"
#include "entities/VexilComputerDataMb.h"
#include "entities/VexilDeathlessNerrow.h"
#include "entities/VexilDeathlessNerrowDataBase.h"
#include "entities/VexilDeathlessNerrowDataMb.h"
#include "entities/VexilDeathlessZorrik.h"
#include "entities/VexilDeathlessZorrikDataBase.h"
#include "entities/VexilDeathlessZorrikDataMb.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
#include "entities/VexilHelmrikDataMb.h"
#include "entities/VexilLord.h"
#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/VexilLordAshbaradDataMb.h"
#include "entities/VexilLordDataBase.h"
#include "entities/VexilLordDataMb.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilLordMorkhalDataMb.h"
#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/VexilLordQuthranDataMb.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/VexilLordSethnarDataMb.h"
#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/VexilLordTirzhelDataMb.h"
#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "entities/VexilLordVelkhorDataMb.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilMiteDataMb.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "entities/VexilOrrivaxDataMb.h"
#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/VexilOrrivaxFireballMoveableDataBase.h"
#include "entities/VexilOrrivaxFireballMoveableDataMb.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxFireballStaticDataBase.h"
#include "entities/VexilOrrivaxFireballStaticDataMb.h"
#include "entities/VexilProps.h"
#include "entities/VexilPropsDataBase.h"
#include "entities/VexilPropsDataMb.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilRaggantDataMb.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilRavagerDataMb.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "entities/VexilRavagerHeavyDataMb.h"
#include "entities/VexilSentinelPc.h"
#include "entities/VexilSentinelPcDataBase.h"
#include "entities/VexilSentinelPcDataMb.h"
#include "entities/VexilSentinelThalvern.h"
#include "entities/VexilSentinelThalvernDataBase.h"
#include "entities/VexilSentinelThalvernDataMb.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "entities/VexilSepulchanShieldDataMb.h"
#include "entities/VexilSepulchanSpear.h"
#include "entities/VexilSepulchanSpearDataBase.h"
#include "entities/VexilSepulchanSpearDataMb.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilSorvethDataMb.h"
#include "entities/VexilSpindrelCrawlith.h"
#include "entities/VexilSpindrelCrawlithDataBase.h"
#include "entities/VexilSpindrelCrawlithDataMb.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "entities/VexilSpindrelRevenantDataMb.h"
#include "entities/VexilSpindrelScythid.h"
#include "entities/VexilSpindrelScythidDataBase.h"
#include "entities/VexilSpindrelScythidDataMb.h"
#include "entities/VexilTacticalPointCollectableArchive.h"
#include "entities/VexilTacticalPointCollectableArchiveDataBase.h"
#include "entities/VexilTacticalPointCollectableArchiveDataMb.h"
#include "entities/VexilTurret.h"
#include "entities/VexilTurretCross.h"
#include "entities/VexilTurretCrossDataBase.h"
#include "entities/VexilTurretCrossDataMb.h"
#include "entities/VexilTurretDataBase.h"
#include "entities/VexilTurretDataMb.h"
#include "entities/VexilUmbrath.h"
#include "entities/VexilUmbrathDataBase.h"
#include "entities/VexilUmbrathDataMb.h"
#include "entities/VexilUnitOrderConfig.h"
#include "entities/VexilsConfig.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "entities/VexilWarriorDataMb.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightInfo.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "saves/SavedEntity.h"
// Unit model renderers: material effects, revivable deaths, swaps, sarcophagus, hologram.
#include "entities/renderers/NodeRenderer3DModelMites.h"
#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "entities/renderers/NodeRendererMitesAttaches.h"
#include "entities/renderers/NodeRendererAnimatorHologram.h"
#include "entities/renderers/NodeRendererKyrathiBossRevivable.h"
#include "entities/renderers/NodeRendererMaterialCindral.h"
#include "entities/renderers/NodeRendererMaterialModel.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "entities/renderers/NodeRendererSwapMaterials.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"

namespace Cindral::Dungeon::Entities {

// Returns false when a content registration failed, but neither stops nor undoes anything: the
// later types, the saved classes and the remembered pointer are set all the same. A caller that
// gives up on the registry after a false result therefore still has to call Unregister, or the
// pointer stays behind.
bool EntityContent::Register(Brasswick::Engine::ContentRegistry& content)
{
    // Holds the result of all steps so far. Each line below combines its own result with the old
    // value, so once this is false it cannot become true again.
    bool ok = true;
    // The call has to stay on the left of &&, which skips its right side when the left is false.
    // Suppose Skill fails: ok becomes false, the next line still makes its call, and true && false
    // keeps ok false. Written as "ok && call", the first failure would skip every later
    // registration, and one bad type would hide the others.
    ok = content.RegisterType<Data::Skill>("Skill") && ok;
    // This line stands for a whole group: DataTypes puts its own content into the same registry
    // and answers with one bool, so false here does not tell which of its types failed. The Data
    // classes that EntityConfig points to, such as BuffRaggantMovement, are not named anywhere in
    // this function.
    ok = Data::DataTypes::RegisterContent(content) && ok;
    // The text equals what EntityConfig::TypeName() returns, and DrudgeDataBase below agrees with
    // its own TypeName() in the same way. The template argument, the text and TypeName() are
    // written separately and this line does not compare them, so renaming a type means changing
    // all three.
    ok = content.RegisterType<EntityConfig>("EntityConfig") && ok;
    // The unit definitions begin here and run on, with other content in between, to
    // AshbaradPillarDataBase. A definition is what an Entity keeps as refData and copies into
    // baseData, so this list is about the shared data of a kind, while the entity and node classes
    // have their own lists further down.
    ok = content.RegisterType<VexilWarriorDataBase>("VexilWarriorDataBase") && ok;
    ok = content.RegisterType<VexilMiteDataBase>("VexilMiteDataBase") && ok;
    ok = content.RegisterType<VexilRaggantDataBase>("VexilRaggantDataBase") && ok;
    ok = content.RegisterType<ForgewrightDataBase>("ForgewrightDataBase") && ok;
    // Orbdrone stands among the first definitions here but after the Kyrathi kinds in the saved
    // classes and in the placement components. The lists do not share one order, so look a kind up
    // by name and not by position when comparing them.
    ok = content.RegisterType<OrbdroneDataBase>("OrbdroneDataBase") && ok;
    // The registered text leaves out the namespace: Hub::CustomizationForgewright becomes
    // "CustomizationForgewright". A class of the same short name in another namespace would
    // therefore ask for the same text, and a new type needs a short name that is unique among all
    // those registered here.
    ok = content.RegisterType<Hub::CustomizationForgewright>("CustomizationForgewright") && ok;
    ok = content.RegisterType<Hub::ForgewrightInfo>("ForgewrightInfo") && ok;
    // Faction, Player and the three configuration types after them are content only. No saved
    // class and no placement component is registered for them in this file, so they do not follow
    // the four-list rule of the unit kinds.
    ok = content.RegisterType<Faction>("Faction") && ok;
    ok = content.RegisterType<Player>("Player") && ok;
    ok = content.RegisterType<VexilUnitOrderConfig>("VexilUnitOrderConfig") && ok;
    ok = content.RegisterType<RagdollConfig>("RagdollConfig") && ok;
    ok = content.RegisterType<SectorConfig>("SectorConfig") && ok;
    // Troop definitions the hub deploys
    ok = content.RegisterType<DrudgeDataBase>("DrudgeDataBase") && ok;
    // Standing in this group does not make a kind a troop. The definition answers that itself, as
    // DrudgeDataBase does by returning true from IsTroop(), and Entity::IsTroop() passes on the
    // answer of its reference definition. Moving a line to another group changes nothing but the
    // order of registration.
    ok = content.RegisterType<HalvanniRangerDataBase>("HalvanniRangerDataBase") && ok;
    // The melee form is a kind of its own and not a setting of HalvanniRanger: it has its own
    // definition, saved class, node and placement component. The same holds for
    // HalvanniVanguardMelee, so a change to the list entries of one form does not reach the other.
    ok = content.RegisterType<HalvanniRangerMeleeDataBase>("HalvanniRangerMeleeDataBase") && ok;
    ok = content.RegisterType<HalvanniVanguardDataBase>("HalvanniVanguardDataBase") && ok;
    ok = content.RegisterType<HalvanniVanguardMeleeDataBase>("HalvanniVanguardMeleeDataBase") && ok;
    ok = content.RegisterType<BrulgothDataBase>("BrulgothDataBase") && ok;
    ok = content.RegisterType<UlmarothRobotDataBase>("UlmarothRobotDataBase") && ok;
    ok = content.RegisterType<MorvaneInfiltratorDataBase>("MorvaneInfiltratorDataBase") && ok;
    ok = content.RegisterType<MorvaneThrandelDataBase>("MorvaneThrandelDataBase") && ok;
    // Every other kind
    ok = content.RegisterType<VexilSpindrelCrawlithDataBase>("VexilSpindrelCrawlithDataBase") && ok;
    ok = content.RegisterType<VexilDeathlessNerrowDataBase>("VexilDeathlessNerrowDataBase") && ok;
    ok = content.RegisterType<VexilDeathlessZorrikDataBase>("VexilDeathlessZorrikDataBase") && ok;
    // The plain VexilLord is registered beside six named lords (Quthran, Morkhal, Sethnar,
    // Ashbarad, Tirzhel and Velkhor). Each has its own text, and the plain one does not stand in
    // for the others.
    ok = content.RegisterType<VexilLordDataBase>("VexilLordDataBase") && ok;
    ok = content.RegisterType<VexilSentinelThalvernDataBase>("VexilSentinelThalvernDataBase") && ok;
    ok = content.RegisterType<VexilSentinelPcDataBase>("VexilSentinelPcDataBase") && ok;
    ok = content.RegisterType<VexilSepulchanSpearDataBase>("VexilSepulchanSpearDataBase") && ok;
    ok = content.RegisterType<VexilSepulchanShieldDataBase>("VexilSepulchanShieldDataBase") && ok;
    ok = content.RegisterType<VexilSorvethDataBase>("VexilSorvethDataBase") && ok;
    ok = content.RegisterType<VexilSpindrelScythidDataBase>("VexilSpindrelScythidDataBase") && ok;
    ok = content.RegisterType<VexilUmbrathDataBase>("VexilUmbrathDataBase") && ok;
    ok = content.RegisterType<VexilHelmrikDataBase>("VexilHelmrikDataBase") && ok;
    ok = content.RegisterType<VexilRavagerDataBase>("VexilRavagerDataBase") && ok;
    ok = content.RegisterType<VexilLordQuthranDataBase>("VexilLordQuthranDataBase") && ok;
    ok = content.RegisterType<VexilLordMorkhalDataBase>("VexilLordMorkhalDataBase") && ok;
    ok = content.RegisterType<VexilLordSethnarDataBase>("VexilLordSethnarDataBase") && ok;
    ok = content.RegisterType<VexilLordAshbaradDataBase>("VexilLordAshbaradDataBase") && ok;
    ok = content.RegisterType<VexilLordTirzhelDataBase>("VexilLordTirzhelDataBase") && ok;
    ok = content.RegisterType<VexilSpindrelRevenantDataBase>("VexilSpindrelRevenantDataBase") && ok;
    ok = content.RegisterType<VexilLordVelkhorDataBase>("VexilLordVelkhorDataBase") && ok;
    ok = content.RegisterType<VexilOrrivaxDataBase>("VexilOrrivaxDataBase") && ok;
    ok = content.RegisterType<VexilRavagerHeavyDataBase>("VexilRavagerHeavyDataBase") && ok;
    ok = content.RegisterType<VexilOrrivaxFireballMoveableDataBase>("VexilOrrivaxFireballMoveableDataBase") && ok;
    // The prefix matters, since KyrathiDrudge and Drudge are both registered kinds, as are
    // KyrathiForgewright and Forgewright. Dropping it from the text here would give
    // "DrudgeDataBase", which the troop group above has already used for another class.
    ok = content.RegisterType<KyrathiDrudgeDataBase>("KyrathiDrudgeDataBase") && ok;
    ok = content.RegisterType<KyrathiForgewrightDataBase>("KyrathiForgewrightDataBase") && ok;
    ok = content.RegisterType<KyrathiBossDataBase>("KyrathiBossDataBase") && ok;
    ok = content.RegisterType<VexilTurretDataBase>("VexilTurretDataBase") && ok;
    ok = content.RegisterType<VexilTurretCrossDataBase>("VexilTurretCrossDataBase") && ok;
    // The static and the moveable fireball are two separate kinds, registered some lines apart.
    // They also differ on the scene side: the static one has a further component,
    // NodeVexilOrrivaxFireballStaticModel, and the moveable one has no such partner.
    ok = content.RegisterType<VexilOrrivaxFireballStaticDataBase>("VexilOrrivaxFireballStaticDataBase") && ok;
    ok = content.RegisterType<GeneratorDataBase>("GeneratorDataBase") && ok;
    ok = content.RegisterType<VexilArchiveDataBase>("VexilArchiveDataBase") && ok;
    ok = content.RegisterType<VexilComputerDataBase>("VexilComputerDataBase") && ok;
    ok = content.RegisterType<SarcophagusDataBase>("SarcophagusDataBase") && ok;
    ok = content.RegisterType<RaggantSpawnDataBase>("RaggantSpawnDataBase") && ok;
    ok = content.RegisterType<MitesTrapDataBase>("MitesTrapDataBase") && ok;
    ok = content.RegisterType<ThroneDataBase>("ThroneDataBase") && ok;
    // The names of this kind are easy to miss in a search. Definition, saved class and placement
    // component use VexilTacticalPointCollectableArchive, but the matching node is registered as
    // NodeTacticalPointVexilArchive. VexilArchive is a different kind with a full set of entries
    // of its own.
    ok = content.RegisterType<VexilTacticalPointCollectableArchiveDataBase>("VexilTacticalPointCollectableArchiveDataBase") && ok;
    ok = content.RegisterType<BarrierDataBase>("BarrierDataBase") && ok;
    ok = content.RegisterType<BarrierWallDataBase>("BarrierWallDataBase") && ok;
    ok = content.RegisterType<VexilPropsDataBase>("VexilPropsDataBase") && ok;
    ok = content.RegisterType<AshbaradPillarDataBase>("AshbaradPillarDataBase") && ok;
    // Content library: the enemy definitions by kind
    ok = content.RegisterType<VexilsConfig>("VexilsConfig") && ok;
    // From here on the entity classes themselves are registered, with the saved-entity code and
    // not with the content registry. The text is the bare kind name, without DataBase. No result
    // is folded into ok, so the value Register returns speaks for the content types alone.
    Saves::SavedEntity::RegisterEntityClass<VexilWarrior>("VexilWarrior");
    Saves::SavedEntity::RegisterEntityClass<VexilMite>("VexilMite");
    Saves::SavedEntity::RegisterEntityClass<VexilRaggant>("VexilRaggant");
    // Drudge shows how the four lists belong together: DrudgeDataBase is the definition, Drudge
    // the entity, NodeDrudge the component on its scene object, and DrudgeDataMb the placement,
    // declared as EntityDataMb<NodeDrudge, Drudge>. A new kind built on the same pattern needs one
    // line in each list.
    Saves::SavedEntity::RegisterEntityClass<Drudge>("Drudge");
    Saves::SavedEntity::RegisterEntityClass<Forgewright>("Forgewright");
    Saves::SavedEntity::RegisterEntityClass<HalvanniRanger>("HalvanniRanger");
    Saves::SavedEntity::RegisterEntityClass<HalvanniRangerMelee>("HalvanniRangerMelee");
    Saves::SavedEntity::RegisterEntityClass<HalvanniVanguard>("HalvanniVanguard");
    Saves::SavedEntity::RegisterEntityClass<HalvanniVanguardMelee>("HalvanniVanguardMelee");
    Saves::SavedEntity::RegisterEntityClass<Brulgoth>("Brulgoth");
    Saves::SavedEntity::RegisterEntityClass<UlmarothRobot>("UlmarothRobot");
    Saves::SavedEntity::RegisterEntityClass<MorvaneInfiltrator>("MorvaneInfiltrator");
    Saves::SavedEntity::RegisterEntityClass<MorvaneThrandel>("MorvaneThrandel");
    Saves::SavedEntity::RegisterEntityClass<VexilSpindrelCrawlith>("VexilSpindrelCrawlith");
    Saves::SavedEntity::RegisterEntityClass<VexilDeathlessNerrow>("VexilDeathlessNerrow");
    Saves::SavedEntity::RegisterEntityClass<VexilDeathlessZorrik>("VexilDeathlessZorrik");
    Saves::SavedEntity::RegisterEntityClass<VexilLord>("VexilLord");
    Saves::SavedEntity::RegisterEntityClass<VexilSentinelThalvern>("VexilSentinelThalvern");
    Saves::SavedEntity::RegisterEntityClass<VexilSentinelPc>("VexilSentinelPc");
    Saves::SavedEntity::RegisterEntityClass<VexilSepulchanSpear>("VexilSepulchanSpear");
    Saves::SavedEntity::RegisterEntityClass<VexilSepulchanShield>("VexilSepulchanShield");
    Saves::SavedEntity::RegisterEntityClass<VexilSorveth>("VexilSorveth");
    Saves::SavedEntity::RegisterEntityClass<VexilSpindrelScythid>("VexilSpindrelScythid");
    Saves::SavedEntity::RegisterEntityClass<VexilUmbrath>("VexilUmbrath");
    Saves::SavedEntity::RegisterEntityClass<VexilHelmrik>("VexilHelmrik");
    Saves::SavedEntity::RegisterEntityClass<VexilRavager>("VexilRavager");
    Saves::SavedEntity::RegisterEntityClass<VexilLordQuthran>("VexilLordQuthran");
    Saves::SavedEntity::RegisterEntityClass<VexilLordMorkhal>("VexilLordMorkhal");
    Saves::SavedEntity::RegisterEntityClass<VexilLordSethnar>("VexilLordSethnar");
    Saves::SavedEntity::RegisterEntityClass<VexilLordAshbarad>("VexilLordAshbarad");
    Saves::SavedEntity::RegisterEntityClass<VexilLordTirzhel>("VexilLordTirzhel");
    Saves::SavedEntity::RegisterEntityClass<VexilSpindrelRevenant>("VexilSpindrelRevenant");
    Saves::SavedEntity::RegisterEntityClass<VexilLordVelkhor>("VexilLordVelkhor");
    Saves::SavedEntity::RegisterEntityClass<VexilOrrivax>("VexilOrrivax");
    Saves::SavedEntity::RegisterEntityClass<VexilRavagerHeavy>("VexilRavagerHeavy");
    Saves::SavedEntity::RegisterEntityClass<VexilOrrivaxFireballMoveable>("VexilOrrivaxFireballMoveable");
    Saves::SavedEntity::RegisterEntityClass<KyrathiDrudge>("KyrathiDrudge");
    Saves::SavedEntity::RegisterEntityClass<KyrathiForgewright>("KyrathiForgewright");
    Saves::SavedEntity::RegisterEntityClass<KyrathiBoss>("KyrathiBoss");
    // Orbdrone closes the run of classes whose definitions were registered in the first group;
    // VexilWarrior, VexilMite, VexilRaggant and Forgewright come at the top of this list.
    Saves::SavedEntity::RegisterEntityClass<Orbdrone>("Orbdrone");
    Saves::SavedEntity::RegisterEntityClass<VexilTurret>("VexilTurret");
    Saves::SavedEntity::RegisterEntityClass<VexilTurretCross>("VexilTurretCross");
    Saves::SavedEntity::RegisterEntityClass<VexilOrrivaxFireballStatic>("VexilOrrivaxFireballStatic");
    Saves::SavedEntity::RegisterEntityClass<Generator>("Generator");
    Saves::SavedEntity::RegisterEntityClass<VexilArchive>("VexilArchive");
    Saves::SavedEntity::RegisterEntityClass<VexilTacticalPointCollectableArchive>("VexilTacticalPointCollectableArchive");
    Saves::SavedEntity::RegisterEntityClass<VexilComputer>("VexilComputer");
    Saves::SavedEntity::RegisterEntityClass<Sarcophagus>("Sarcophagus");
    Saves::SavedEntity::RegisterEntityClass<RaggantSpawn>("RaggantSpawn");
    Saves::SavedEntity::RegisterEntityClass<MitesTrap>("MitesTrap");
    Saves::SavedEntity::RegisterEntityClass<Throne>("Throne");
    Saves::SavedEntity::RegisterEntityClass<Barrier>("Barrier");
    Saves::SavedEntity::RegisterEntityClass<BarrierWall>("BarrierWall");
    Saves::SavedEntity::RegisterEntityClass<VexilProps>("VexilProps");
    // This is the last of 55 saved classes. The definitions ending in DataBase and the placement
    // components of the kinds also number 55 each and cover the same kinds, which gives a quick
    // check after adding or removing one: all three counts have to move together.
    Saves::SavedEntity::RegisterEntityClass<AshbaradPillar>("AshbaradPillar");
    // Set last, so during a first call Copy and GetSerializer still answer null and cannot work
    // through a half-filled registry. Only the address is kept, without ownership: the registry
    // has to stay alive until Unregister is called. A later Register with another registry
    // replaces this one.
    registry = &content;
    return ok;
}

// Clears the remembered pointer and nothing else: the types stay in the content registry, and the
// saved entity classes stay registered too. Afterwards Copy fails with an error text, so entities
// that have not made their copy yet can no longer be set up or spawned.
void EntityContent::Unregister(const Brasswick::Engine::ContentRegistry& content)
{
    // The comparison protects a newer registry. Say A is registered, then B: the pointer holds B.
    // Unregistering A now changes nothing, and copies go on through B; unregistering B clears the
    // pointer. Without the test, the late farewell of A would cut off B.
    if (registry == &content) registry = nullptr;
}

// Adds the scene component types under their names and ends with a check of the unit trait table.
// It works only on the registry passed in and does not read the remembered content registry, so
// nothing in this function depends on Register having run. As there, a failure is noted in the
// result and the remaining lines still run.
bool EntityContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    bool ok = true;
    ok = components.Register<Node>("Node") && ok;
    // The node components of the kinds start here, mixed with helper components. Entity::Spawn
    // looks for its node type on the object it has just instantiated. If the template carries
    // none, the handle stays empty, and SetupNode, where the kind's data setup uses it, throws a
    // logic_error naming the entity and the missing component.
    ok = components.Register<NodeVexilWarrior>("NodeVexilWarrior") && ok;
    // This name breaks the usual pattern of Node plus kind name: the kind is VexilMite, but no
    // NodeVexilMite is registered. MitesTrap is a separate kind, with its own NodeMitesTrap
    // further down.
    ok = components.Register<NodeMites>("NodeMites") && ok;
    ok = components.Register<NodeForgewright>("NodeForgewright") && ok;
    ok = components.Register<NodeDrudge>("NodeDrudge") && ok;
    ok = components.Register<NodeVexilRaggant>("NodeVexilRaggant") && ok;
    ok = components.Register<NodeVexilLord>("NodeVexilLord") && ok;
    ok = components.Register<NodeVexilLordSethnar>("NodeVexilLordSethnar") && ok;
    ok = components.Register<NodeVexilLordMorkhal>("NodeVexilLordMorkhal") && ok;
    ok = components.Register<NodeVexilLordTirzhel>("NodeVexilLordTirzhel") && ok;
    ok = components.Register<NodeVexilLordQuthran>("NodeVexilLordQuthran") && ok;
    ok = components.Register<NodeVexilLordAshbarad>("NodeVexilLordAshbarad") && ok;
    ok = components.Register<NodeVexilLordVelkhor>("NodeVexilLordVelkhor") && ok;
    ok = components.Register<NodeVexilOrrivax>("NodeVexilOrrivax") && ok;
    ok = components.Register<NodeVexilOrrivaxFireballMoveable>("NodeVexilOrrivaxFireballMoveable") && ok;
    ok = components.Register<NodeVexilOrrivaxFireballStatic>("NodeVexilOrrivaxFireballStatic") && ok;
    // A component ending in Model is registered in addition to the node of its kind and does not
    // replace it. The static fireball, both turrets, the generator, the props, the tactical point
    // archive and the Ashbarad pillar each have such a pair, so removing or renaming one half
    // leaves the other still registered.
    ok = components.Register<NodeVexilOrrivaxFireballStaticModel>("NodeVexilOrrivaxFireballStaticModel") && ok;
    ok = components.Register<NodeVexilTurretModel>("NodeVexilTurretModel") && ok;
    ok = components.Register<NodeVexilTurretCrossModel>("NodeVexilTurretCrossModel") && ok;
    ok = components.Register<NodeGeneratorModel>("NodeGeneratorModel") && ok;
    // This component and the four after it carry the name of Orrivax but are not kinds: they have
    // no definition, no saved class and no placement component in the lists. The node of the kind
    // itself is NodeVexilOrrivax, above.
    ok = components.Register<NodeVexilOrrivaxFireWaveDirection>("NodeVexilOrrivaxFireWaveDirection") && ok;
    ok = components.Register<NodeVexilOrrivaxFireballSpawn>("NodeVexilOrrivaxFireballSpawn") && ok;
    ok = components.Register<NodeVexilOrrivaxLift>("NodeVexilOrrivaxLift") && ok;
    ok = components.Register<NodeVexilOrrivaxLiftStep>("NodeVexilOrrivaxLiftStep") && ok;
    ok = components.Register<NodeVexilOrrivaxMoveNodePosition>("NodeVexilOrrivaxMoveNodePosition") && ok;
    ok = components.Register<NodeKyrathiForgewright>("NodeKyrathiForgewright") && ok;
    // The only component in this function whose name ends in Sfx. It is registered beside
    // NodeKyrathiForgewright as a type of its own, and the plain Forgewright has no counterpart.
    ok = components.Register<NodeKyrathiForgewrightSfx>("NodeKyrathiForgewrightSfx") && ok;
    ok = components.Register<NodeOrbdrone>("NodeOrbdrone") && ok;
    ok = components.Register<NodeBarrier>("NodeBarrier") && ok;
    ok = components.Register<NodeBarrierWall>("NodeBarrierWall") && ok;
    // The two fence components come on top of NodeBarrier and NodeBarrierWall. Barrier and
    // BarrierWall remain two kinds in the other lists; there is no definition or saved class for a
    // fence.
    ok = components.Register<NodeBarrierFence>("NodeBarrierFence") && ok;
    ok = components.Register<NodeBarrierWallFence>("NodeBarrierWallFence") && ok;
    ok = components.Register<NodeVexilProps>("NodeVexilProps") && ok;
    ok = components.Register<NodeVexilPropsModel>("NodeVexilPropsModel") && ok;
    // The areas and platforms from here to QuickMetal are components without an entry among the
    // definitions or the saved entity classes. State such as whether a platform has risen is kept
    // in a record of its own, as EmergePlatformData does, and not in an entity definition.
    ok = components.Register<AreaSpawn>("AreaSpawn") && ok;
    ok = components.Register<AreaSpawnEnemy>("AreaSpawnEnemy") && ok;
    ok = components.Register<AreaTriggerAll>("AreaTriggerAll") && ok;
    ok = components.Register<AreaTriggerGroundTrap>("AreaTriggerGroundTrap") && ok;
    // EmergePlatform needs its partner EmergePlatformDataMb, registered further down. The partner
    // finds it with GetComponent<EmergePlatform>() on the object its "node" path names, and
    // reports a field error when that object has no such component.
    ok = components.Register<EmergePlatform>("EmergePlatform") && ok;
    ok = components.Register<FlyingPlatform>("FlyingPlatform") && ok;
    ok = components.Register<QuickMetal>("QuickMetal") && ok;
    // Player is registered as content and NodePlayer as a component, yet there is no PlayerDataMb
    // and no saved class for Player in this file. It is not one of the 55 kinds, so these gaps do
    // not break the count.
    ok = components.Register<NodePlayer>("NodePlayer") && ok;
    ok = components.Register<NodeThrone>("NodeThrone") && ok;
    // This is the node side of VexilTacticalPointCollectableArchive, with the words of the name in
    // another order. NodeVexilArchive, further down, goes with the separate kind VexilArchive.
    ok = components.Register<NodeTacticalPointVexilArchive>("NodeTacticalPointVexilArchive") && ok;
    ok = components.Register<NodeTacticalPointVexilArchiveModel>("NodeTacticalPointVexilArchiveModel") && ok;
    // NodeTraversalProvider and NodeOrbdronePoints are helpers like the Orrivax ones.
    // NodeOrbdronePoints is not the node of a kind; that of Orbdrone is NodeOrbdrone, registered
    // above.
    ok = components.Register<NodeTraversalProvider>("NodeTraversalProvider") && ok;
    ok = components.Register<NodeOrbdronePoints>("NodeOrbdronePoints") && ok;
    ok = components.Register<NodeHalvanniRanger>("NodeHalvanniRanger") && ok;
    ok = components.Register<NodeHalvanniRangerMelee>("NodeHalvanniRangerMelee") && ok;
    ok = components.Register<NodeHalvanniVanguard>("NodeHalvanniVanguard") && ok;
    ok = components.Register<NodeHalvanniVanguardMelee>("NodeHalvanniVanguardMelee") && ok;
    ok = components.Register<NodeBrulgoth>("NodeBrulgoth") && ok;
    ok = components.Register<NodeUlmarothRobot>("NodeUlmarothRobot") && ok;
    ok = components.Register<NodeMorvaneInfiltrator>("NodeMorvaneInfiltrator") && ok;
    ok = components.Register<NodeMorvaneThrandel>("NodeMorvaneThrandel") && ok;
    ok = components.Register<NodeVexilSpindrelCrawlith>("NodeVexilSpindrelCrawlith") && ok;
    ok = components.Register<NodeVexilDeathlessNerrow>("NodeVexilDeathlessNerrow") && ok;
    ok = components.Register<NodeVexilDeathlessZorrik>("NodeVexilDeathlessZorrik") && ok;
    ok = components.Register<NodeVexilSentinelThalvern>("NodeVexilSentinelThalvern") && ok;
    ok = components.Register<NodeVexilSentinelPc>("NodeVexilSentinelPc") && ok;
    ok = components.Register<NodeVexilSepulchanSpear>("NodeVexilSepulchanSpear") && ok;
    ok = components.Register<NodeVexilSepulchanShield>("NodeVexilSepulchanShield") && ok;
    ok = components.Register<NodeVexilSorveth>("NodeVexilSorveth") && ok;
    ok = components.Register<NodeVexilSpindrelScythid>("NodeVexilSpindrelScythid") && ok;
    ok = components.Register<NodeVexilUmbrath>("NodeVexilUmbrath") && ok;
    ok = components.Register<NodeVexilHelmrik>("NodeVexilHelmrik") && ok;
    ok = components.Register<NodeVexilRavager>("NodeVexilRavager") && ok;
    ok = components.Register<NodeVexilSpindrelRevenant>("NodeVexilSpindrelRevenant") && ok;
    ok = components.Register<NodeVexilRavagerHeavy>("NodeVexilRavagerHeavy") && ok;
    ok = components.Register<NodeKyrathiDrudge>("NodeKyrathiDrudge") && ok;
    ok = components.Register<NodeKyrathiBoss>("NodeKyrathiBoss") && ok;
    ok = components.Register<NodeVexilTurret>("NodeVexilTurret") && ok;
    ok = components.Register<NodeVexilTurretCross>("NodeVexilTurretCross") && ok;
    ok = components.Register<NodeGenerator>("NodeGenerator") && ok;
    ok = components.Register<NodeVexilArchive>("NodeVexilArchive") && ok;
    ok = components.Register<NodeVexilComputer>("NodeVexilComputer") && ok;
    ok = components.Register<NodeSarcophagus>("NodeSarcophagus") && ok;
    ok = components.Register<NodeRaggantSpawn>("NodeRaggantSpawn") && ok;
    ok = components.Register<NodeMitesTrap>("NodeMitesTrap") && ok;
    ok = components.Register<NodeAshbaradPillar>("NodeAshbaradPillar") && ok;
    ok = components.Register<NodeAshbaradPillarModel>("NodeAshbaradPillarModel") && ok;
    // These placement components serve areas and platforms, so they stay outside the count of 55
    // that begins with ForgewrightDataMb. AreaSpawnEnemy and QuickMetal have no component of this
    // sort in the list.
    ok = components.Register<AreaSpawnDataMb>("AreaSpawnDataMb") && ok;
    ok = components.Register<AreaTriggerAllDataMb>("AreaTriggerAllDataMb") && ok;
    ok = components.Register<AreaTriggerGroundTrapDataMb>("AreaTriggerGroundTrapDataMb") && ok;
    ok = components.Register<EmergePlatformDataMb>("EmergePlatformDataMb") && ok;
    ok = components.Register<FlyingPlatformDataMb>("FlyingPlatformDataMb") && ok;
    // Registered next to FlyingPlatformDataMb, but a different sort of component: there is one
    // entry for the platform, one for its placement and this third one for its points.
    ok = components.Register<FlyingPlatformPoint>("FlyingPlatformPoint") && ok;
    // Placement components of the kinds
    ok = components.Register<ForgewrightDataMb>("ForgewrightDataMb") && ok;
    // DrudgeDataMb has an empty body; all it states is the pairing of NodeDrudge with Drudge
    // through its template base. It still needs this line, because the registry is given this
    // class and not the template it derives from.
    ok = components.Register<DrudgeDataMb>("DrudgeDataMb") && ok;
    ok = components.Register<HalvanniRangerDataMb>("HalvanniRangerDataMb") && ok;
    ok = components.Register<HalvanniRangerMeleeDataMb>("HalvanniRangerMeleeDataMb") && ok;
    ok = components.Register<HalvanniVanguardDataMb>("HalvanniVanguardDataMb") && ok;
    ok = components.Register<HalvanniVanguardMeleeDataMb>("HalvanniVanguardMeleeDataMb") && ok;
    ok = components.Register<BrulgothDataMb>("BrulgothDataMb") && ok;
    ok = components.Register<UlmarothRobotDataMb>("UlmarothRobotDataMb") && ok;
    ok = components.Register<MorvaneInfiltratorDataMb>("MorvaneInfiltratorDataMb") && ok;
    ok = components.Register<MorvaneThrandelDataMb>("MorvaneThrandelDataMb") && ok;
    ok = components.Register<VexilSpindrelCrawlithDataMb>("VexilSpindrelCrawlithDataMb") && ok;
    // Raggant stands between kinds that come much later in the definition list, another case where
    // the order differs. RaggantSpawn, further down, is a kind of its own with its own placement
    // component.
    ok = components.Register<VexilRaggantDataMb>("VexilRaggantDataMb") && ok;
    ok = components.Register<VexilDeathlessNerrowDataMb>("VexilDeathlessNerrowDataMb") && ok;
    ok = components.Register<VexilDeathlessZorrikDataMb>("VexilDeathlessZorrikDataMb") && ok;
    ok = components.Register<VexilLordDataMb>("VexilLordDataMb") && ok;
    ok = components.Register<VexilSentinelThalvernDataMb>("VexilSentinelThalvernDataMb") && ok;
    ok = components.Register<VexilSentinelPcDataMb>("VexilSentinelPcDataMb") && ok;
    ok = components.Register<VexilMiteDataMb>("VexilMiteDataMb") && ok;
    ok = components.Register<VexilWarriorDataMb>("VexilWarriorDataMb") && ok;
    ok = components.Register<VexilSepulchanSpearDataMb>("VexilSepulchanSpearDataMb") && ok;
    ok = components.Register<VexilSepulchanShieldDataMb>("VexilSepulchanShieldDataMb") && ok;
    ok = components.Register<VexilSorvethDataMb>("VexilSorvethDataMb") && ok;
    ok = components.Register<VexilSpindrelScythidDataMb>("VexilSpindrelScythidDataMb") && ok;
    ok = components.Register<VexilUmbrathDataMb>("VexilUmbrathDataMb") && ok;
    ok = components.Register<VexilHelmrikDataMb>("VexilHelmrikDataMb") && ok;
    ok = components.Register<VexilRavagerDataMb>("VexilRavagerDataMb") && ok;
    ok = components.Register<VexilLordQuthranDataMb>("VexilLordQuthranDataMb") && ok;
    ok = components.Register<VexilLordMorkhalDataMb>("VexilLordMorkhalDataMb") && ok;
    ok = components.Register<VexilLordSethnarDataMb>("VexilLordSethnarDataMb") && ok;
    ok = components.Register<VexilLordAshbaradDataMb>("VexilLordAshbaradDataMb") && ok;
    ok = components.Register<VexilLordTirzhelDataMb>("VexilLordTirzhelDataMb") && ok;
    ok = components.Register<VexilSpindrelRevenantDataMb>("VexilSpindrelRevenantDataMb") && ok;
    ok = components.Register<VexilLordVelkhorDataMb>("VexilLordVelkhorDataMb") && ok;
    ok = components.Register<VexilOrrivaxDataMb>("VexilOrrivaxDataMb") && ok;
    ok = components.Register<VexilRavagerHeavyDataMb>("VexilRavagerHeavyDataMb") && ok;
    ok = components.Register<VexilOrrivaxFireballMoveableDataMb>("VexilOrrivaxFireballMoveableDataMb") && ok;
    ok = components.Register<KyrathiDrudgeDataMb>("KyrathiDrudgeDataMb") && ok;
    ok = components.Register<KyrathiForgewrightDataMb>("KyrathiForgewrightDataMb") && ok;
    ok = components.Register<KyrathiBossDataMb>("KyrathiBossDataMb") && ok;
    ok = components.Register<OrbdroneDataMb>("OrbdroneDataMb") && ok;
    ok = components.Register<VexilTurretDataMb>("VexilTurretDataMb") && ok;
    ok = components.Register<VexilTurretCrossDataMb>("VexilTurretCrossDataMb") && ok;
    ok = components.Register<VexilOrrivaxFireballStaticDataMb>("VexilOrrivaxFireballStaticDataMb") && ok;
    ok = components.Register<GeneratorDataMb>("GeneratorDataMb") && ok;
    ok = components.Register<VexilArchiveDataMb>("VexilArchiveDataMb") && ok;
    ok = components.Register<VexilTacticalPointCollectableArchiveDataMb>("VexilTacticalPointCollectableArchiveDataMb") && ok;
    ok = components.Register<VexilComputerDataMb>("VexilComputerDataMb") && ok;
    ok = components.Register<SarcophagusDataMb>("SarcophagusDataMb") && ok;
    ok = components.Register<RaggantSpawnDataMb>("RaggantSpawnDataMb") && ok;
    ok = components.Register<MitesTrapDataMb>("MitesTrapDataMb") && ok;
    ok = components.Register<ThroneDataMb>("ThroneDataMb") && ok;
    ok = components.Register<BarrierDataMb>("BarrierDataMb") && ok;
    ok = components.Register<BarrierWallDataMb>("BarrierWallDataMb") && ok;
    ok = components.Register<VexilPropsDataMb>("VexilPropsDataMb") && ok;
    ok = components.Register<AshbaradPillarDataMb>("AshbaradPillarDataMb") && ok;
    // The content side of this pair is CustomizationForgewright, registered in Register. The two
    // texts differ only by the ending Model and go to two different registries, so neither can be
    // used in place of the other.
    ok = components.Register<Hub::CustomizationForgewrightModel>("CustomizationForgewrightModel") && ok;
    ok = components.Register<GridTile>("GridTile") && ok;
    ok = components.Register<EntityDataGroup>("EntityDataGroup") && ok;
    // StoryLibrary, CindralLibrary and the libraries after them are registered as scene components
    // and not as content types, although they deal with content. Looking for them in Register
    // finds nothing.
    ok = components.Register<StoryLibrary>("StoryLibrary") && ok;
    ok = components.Register<CindralLibrary>("CindralLibrary") && ok;
    ok = components.Register<CindralLibraryTest>("CindralLibraryTest") && ok;
    ok = components.Register<Brasswick::Libraries::BuffLibrary>("BuffLibrary") && ok;
    // EntityConfig::Current() goes through the instance of this library to reach the
    // configuration. Until an instance exists it returns null, so code using the buff templates
    // has to allow for that.
    ok = components.Register<Brasswick::Libraries::EntityLibrary>("EntityLibrary") && ok;
    // The three renderers from the framework are named without their namespace, like the Hub
    // types. The unit renderers further down use the same NodeRenderer beginning but are separate
    // types of the Entities namespace, such as NodeRenderer3DModelSarcophagus beside
    // NodeRenderer3DModel.
    ok = components.Register<Brasswick::Rendering::NodeRenderer3D>("NodeRenderer3D") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3DModel>("NodeRenderer3DModel") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3DCollider>("NodeRenderer3DCollider") && ok;
    // Node HUD: the battle and exploration variants.
    ok = components.Register<NodeHUDBattle>("NodeHUDBattle") && ok;
    ok = components.Register<NodeHUDExplo>("NodeHUDExplo") && ok;
    // Unit model renderers: material effects, revivable deaths, swaps, sarcophagus, hologram.
    ok = components.Register<NodeRendererMaterialModel>("NodeRendererMaterialModel") && ok;
    ok = components.Register<NodeRendererMaterialCindral>("NodeRendererMaterialCindral") && ok;
    ok = components.Register<NodeRendererMaterialVexil>("NodeRendererMaterialVexil") && ok;
    // Four kinds have a material renderer of their own: the Ravager, the heavy Ravager, Nerrow and
    // the Warrior. The other NodeRendererMaterial types bear no kind's name, so a new kind does
    // not need a line here to match the rest.
    ok = components.Register<NodeRendererMaterialVexilRavager>("NodeRendererMaterialVexilRavager") && ok;
    ok = components.Register<NodeRendererMaterialVexilRavagerHeavy>("NodeRendererMaterialVexilRavagerHeavy") && ok;
    ok = components.Register<NodeRendererMaterialVexilDeathlessNerrow>("NodeRendererMaterialVexilDeathlessNerrow") && ok;
    ok = components.Register<NodeRendererMaterialVexilWarrior>("NodeRendererMaterialVexilWarrior") && ok;
    ok = components.Register<NodeRendererVexilRevivable>("NodeRendererVexilRevivable") && ok;
    ok = components.Register<NodeRendererSwapMaterials>("NodeRendererSwapMaterials") && ok;
    ok = components.Register<NodeRendererKyrathiBossRevivable>("NodeRendererKyrathiBossRevivable") && ok;
    // The Sarcophagus and Mites renderers have names close to those of the nodes NodeSarcophagus
    // and NodeMites. They are further components and do not stand in for the nodes that an entity
    // looks for when it spawns.
    ok = components.Register<NodeRenderer3DModelSarcophagus>("NodeRenderer3DModelSarcophagus") && ok;
    ok = components.Register<NodeRenderer3DModelMites>("NodeRenderer3DModelMites") && ok;
    ok = components.Register<NodeRendererMitesAttaches>("NodeRendererMitesAttaches") && ok;
    ok = components.Register<NodeRendererAnimatorHologram>("NodeRendererAnimatorHologram") && ok;
    // Every unit kind registered above answers by its row of the trait table.
    ok = UnitTraitTable::CheckRegistered(components) && ok;
    // The trait check just above has to remain the last step, since it reads the registry as it
    // stands at that moment: a component registered after it would not be seen. Its call also
    // stands left of &&, so it runs even when a registration has failed, and false can mean either
    // sort of failure.
    return ok;
}

// Gives the serializer of the remembered registry, or null before Register and after that registry
// was unregistered. The pointer leads into the registry and is not owned by the caller, so fetch
// it when needed and do not keep it beyond the registry's life.
const Brasswick::Engine::Serializer* EntityContent::GetSerializer()
{
    return registry ? &registry->GetSerializer() : nullptr;
}

// Makes the separate definition that an entity works on, so the shared reference stays the source
// for further copies. Entity::MakeCopy calls this before first use, casts the result to its own
// definition class and throws a runtime_error on null. Null is thus the sign of failure here,
// while error, which may be null, only carries the reason.
std::shared_ptr<EntityDataBase> EntityContent::Copy(EntityDataBase& definition, std::string* error)
{
    // The text set here ends up in the exception of the entity: "Cannot copy", the description of
    // the definition, a colon and then "no content registry to copy definitions through". Seeing
    // it means that Register has not run yet or that Unregister came too early.
    if (!registry) {
        if (error) *error = "no content registry to copy definitions through";
        return nullptr;
    }
    // Clone receives the caller's error pointer directly. The cast turns a clone that is no
    // EntityDataBase into null as well, but writes no text of its own, so a null result can come
    // with an empty reason. A null clone passes through the cast unchanged.
    return std::dynamic_pointer_cast<EntityDataBase>(definition.Clone(registry->GetSerializer(), error));
}

} // namespace Cindral::Dungeon::Entities
