/*
 * Maps the classes that can appear in a save to the text tags that stand for them, and keeps one
 * serializer that uses this map. A file-local builder fills a registry, partly from its own list
 * and partly by handing the registry to DataTypes. The registry is built on the first request and
 * kept for the rest of the run; the mutable view, the const view and the serializer all go back to
 * that one object. Asking for the serializer first is fine, because its construction asks for the
 * registry. A new saved class needs its include and its registration here, or in DataTypes for the
 * families registered there.
 */
#include "saves/SaveTypes.h"

#include "data/DataTypes.h"
#include "data/EquipmentBehaviourDescriptionData.h"
#include "data/EquipmentBehaviourMainBarData.h"
#include "data/EquipmentBehaviourIconData.h"
#include "data/EquipmentBehaviourSkillableData.h"
#include "data/EquipmentBehaviourAttributableData.h"
#include "data/EquipmentBehaviourTagData.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourOwnerAttributeModifierData.h"
#include "data/EquipmentBehaviourOwnerBuffableData.h"
#include "data/EquipmentBehaviourOwnerPlayerBuffableData.h"
#include "data/EquipmentBehaviourModelCustomizeData.h"
#include "data/EquipmentBehaviourPriceData.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/SkillInstance.h"
#include "entities/EmergePlatformData.h"
#include "entities/FlyingPlatformData.h"
#include "entities/QuickMetalData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeData.h"
#include "entities/AreaSpawnData.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeBrulgothData.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeHalvanniRangerData.h"
#include "entities/NodeHalvanniRangerMeleeData.h"
#include "entities/NodeHalvanniVanguardData.h"
#include "entities/NodeHalvanniVanguardMeleeData.h"
#include "entities/NodeKyrathiBossData.h"
#include "entities/NodeKyrathiDrudgeData.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/NodeMorvaneInfiltratorData.h"
#include "entities/NodeMorvaneThrandelData.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/AreaTriggerGroundTrapData.h"
#include "entities/NodeUlmarothRobotData.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeVexilArchiveData.h"
#include "entities/NodeVexilComputerData.h"
#include "entities/NodeVexilDeathlessNerrowData.h"
#include "entities/NodeVexilDeathlessZorrikData.h"
#include "entities/NodeVexilHelmrikData.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "entities/NodeVexilSentinelPcData.h"
#include "entities/NodeVexilSentinelThalvernData.h"
#include "entities/NodeVexilSepulchanShieldData.h"
#include "entities/NodeVexilSepulchanSpearData.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSpindrelCrawlithData.h"
#include "entities/NodeVexilSpindrelRevenantData.h"
#include "entities/NodeVexilSpindrelScythidData.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretData.h"
#include "entities/NodeVexilUmbrathData.h"
#include "entities/NodeDrudgeData.h"
#include "entities/NodeKyrathiForgewrightData.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeVexilLordAshbaradData.h"
#include "entities/NodeVexilLordData.h"
#include "entities/NodeVexilLordMorkhalData.h"
#include "entities/NodeVexilLordQuthranData.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilLordVelkhorData.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilRaggantData.h"
#include "entities/NodeVexilWarriorData.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeThroneData.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodePlayerData.h"
#include "hub/ObjectiveBattleData.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"
#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"
#include "tasks/events/DungeonEventDialogActionChangeDialog.h"
#include "tasks/events/DungeonEventDialogActionDialog.h"
#include "tasks/events/DungeonEventDialogActionCancel.h"
#include "tasks/events/DungeonEventDialogActionDoor.h"
#include "tasks/events/DungeonEventDialogActionFight.h"
#include "tasks/events/DungeonEventDialogActionEnd.h"
#include "tasks/events/DungeonEventDialogActionEndCinematic.h"
#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/exploration/NodeDungeonEventDoorData.h"
#include "tasks/exploration/NodeDungeonEventEmptyData.h"
#include "tasks/exploration/NodeDungeonEventDefaultData.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/interactive/CinematicData.h"
#include "hub/BrulgothData.h"
#include "hub/Deployment.h"
// (skill tree save includes)
#include "hub/SkillTreeBranchData.h"
#include "hub/SkillTreeData.h"
#include "hub/SkillTreeNodeData.h"
// (deployment save includes)
#include "hub/MissionData.h"
#include "hub/DrudgeData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/HalvanniRangerData.h"
#include "hub/HalvanniRangerMeleeData.h"
#include "hub/HalvanniVanguardData.h"
#include "hub/HalvanniVanguardMeleeData.h"
#include "hub/MorvaneInflitratorData.h"
#include "hub/MorvaneThrandelData.h"
#include "hub/StatsContainer.h"
#include "hub/UlmarothRobotData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

namespace Cindral::Saves {

namespace {

// Fills a fresh registry and returns it by value. The tags listed here are the class names with
// the namespaces dropped: Dungeon::Entities::NodeDrudgeData becomes "NodeDrudgeData" and
// Hub::DrudgeData becomes "DrudgeData". Two classes of the same name in different namespaces would
// therefore collide and need different tags. Nested classes keep their outer class and a dot, as
// in "SaveDataStarholdStory.TutorialState", which leaves room for another class to have its own
// TutorialState. This runs while the static in MutableTypes is being initialised, so nothing
// called from here may ask SaveTypes for its registry or serializer.
Brasswick::Engine::TypeRegistry BuildTypes()
{
    // One registry takes the types of the hub, mission and battle records together. The groups
    // below only help the reader: a type listed under one record is just as available when another
    // record is read.
    Brasswick::Engine::TypeRegistry types;
    // Root of the hub record, the type SaveState holds as dataStarhold. The tag is a literal typed
    // beside the class, so renaming the class leaves the tag as it was. Keep the old string when a
    // class is renamed, or saves that carry the old tag no longer find their type.
    types.Register<SaveDataStarhold>("SaveDataStarhold");
    types.Register<SaveDataStarholdSettings>("SaveDataStarholdSettings");
    // The compiler does not compare a tag with its class. This tag and "SaveDataStarholdTeam"
    // below differ by two letters, and swapping them would still build, so check both halves of a
    // line when copying one.
    types.Register<SaveDataStarholdTech>("SaveDataStarholdTech");
    types.Register<SaveDataStarholdStory>("SaveDataStarholdStory");
    types.Register<SaveDataStarholdCanticles>("SaveDataStarholdCanticles");
    types.Register<SaveDataStarholdResources>("SaveDataStarholdResources");
    types.Register<SaveDataStarholdTeam>("SaveDataStarholdTeam");
    types.Register<SaveDataStarholdBattle>("SaveDataStarholdBattle");
    // The general statistics container. The commander's own kind, ForgewrightStatsContainer, has a
    // separate tag further down with the unit records.
    types.Register<Hub::StatsContainer>("StatsContainer");
    types.Register<Hub::Deployment>("Deployment");
    // (skill tree saves)
    types.Register<Hub::SkillTreeData>("SkillTreeData");
    // The tree, its branches and its nodes are three classes with three tags. Adding a new class
    // to the skill tree's saved data means adding a line here as well.
    types.Register<Hub::SkillTreeBranchData>("SkillTreeBranchData");
    types.Register<Hub::SkillTreeNodeData>("SkillTreeNodeData");
    // (deployment saves)
    types.Register<Dungeon::Exploration::DungeonAwakeGauge>("DungeonAwakeGauge");
    // Root of the mission record, held by SaveState as dataDungeon. Its map and team parts are
    // registered a little further down, after the battle roots.
    types.Register<SaveDataDungeon>("SaveDataDungeon");
    types.Register<SaveDataDungeonState>("SaveDataDungeonState");
    // Root of the battle record, held by SaveState as dataBattle. The types for its nodes, turn
    // order and objectives follow in the battle group below.
    types.Register<SaveDataBattle>("SaveDataBattle");
    types.Register<SaveDataBattleState>("SaveDataBattleState");
    // This class comes from the exploration namespace and is not the battle record itself, which
    // is SaveDataBattle. A text search for its tag also hits "ObjectiveBattleData", a separate hub
    // class.
    types.Register<Dungeon::Exploration::BattleData>("BattleData");
    // Mission record: the map, the mission's state and the squad
    types.Register<SaveDataDungeonMap>("SaveDataDungeonMap");
    types.Register<SaveDataDungeonTeam>("SaveDataDungeonTeam");
    types.Register<Dungeon::Exploration::RoomTileData>("RoomTileData");
    types.Register<Dungeon::Exploration::RoomConnection>("RoomConnection");
    // SavedNodeDungeonEvent, SavedNode and SavedEntity are three separate tags. The shorter name
    // does not cover the longer one, so each class keeps its own line.
    types.Register<SavedNodeDungeonEvent>("SavedNodeDungeonEvent");
    types.Register<SavedNode>("SavedNode");
    types.Register<SavedEntity>("SavedEntity");
    // NodeData and NodePlayerData are listed with the mission types, while the more specific node
    // records from the same namespace stand in the battle group. Look in both places before adding
    // a node record, so that it is not registered twice.
    types.Register<Dungeon::Entities::NodeData>("NodeData");
    types.Register<Dungeon::Entities::NodePlayerData>("NodePlayerData");
    types.Register<Dungeon::Interactive::CinematicData>("CinematicData");
    types.Register<Dungeon::Entities::AreaSpawnData>("AreaSpawnData");
    // One of three event node records. The door and empty kinds are registered after the reward
    // actions, so a further event node kind has its relatives in two places.
    types.Register<Dungeon::Exploration::NodeDungeonEventDefaultData>("NodeDungeonEventDefaultData");
    // This reward stands apart from the other reward kinds, which follow the dialogue actions
    // below. Its counterparts that reduce and reset the awakening are at the end of that list.
    // Adding it there too would register the same tag a second time.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardIncreaseAwakening>(
        "DungeonEventDialogActionRewardIncreaseAwakening");
    // Event nodes and their tasks: the reward an impossible bonus becomes, kept among the victory actions
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardData>("DungeonEventDialogActionRewardData");
    // A fight's victory actions, kept until its battle is won, may be of any kind
    types.Register<Dungeon::Exploration::DungeonEventDialogDescription>("DungeonEventDialogDescription");
    // From here on come the actions that steer a dialogue, as opposed to those that give a reward.
    // They need tags because a fight can keep any of them as a victory action, and a save made
    // before the battle is won has to name which kind each one is.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionChangeDialog>("DungeonEventDialogActionChangeDialog");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionDialog>("DungeonEventDialogActionDialog");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionCancel>("DungeonEventDialogActionCancel");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionDoor>("DungeonEventDialogActionDoor");
    // The fight action is itself a possible victory action, so it is registered like the others:
    // winning one fight may have another action of this kind waiting behind it.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionFight>("DungeonEventDialogActionFight");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionEnd>("DungeonEventDialogActionEnd");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionEndCinematic>("DungeonEventDialogActionEndCinematic");
    // Registered without any condition, like the two other DlcSchismar actions among the rewards.
    // The tag is therefore known to the registry in every run, whatever content is enabled.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionFinishEventDlcSchismar>("DungeonEventDialogActionFinishEventDlcSchismar");
    // A victory action may also be any reward kind, or a bundle of them
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardFactory>("DungeonEventDialogActionRewardFactory");
    // The single reward kinds start here; the line above registers the bundle that can hold
    // several. A new reward class needs its own line even if it is only ever used inside a bundle,
    // since the bundle's tag says nothing about the kinds within it.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardBlueprint>("DungeonEventDialogActionRewardBlueprint");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardCanticle>("DungeonEventDialogActionRewardCanticle");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardCartography>("DungeonEventDialogActionRewardCartography");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardCognitionPoint>("DungeonEventDialogActionRewardCognitionPoint");
    // Damage and healing each come in two classes, one plain and one with the Group suffix, and
    // each has its own tag. Registering only the plain form would leave the group form without a
    // tag.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardDamage>("DungeonEventDialogActionRewardDamage");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardDamageGroup>("DungeonEventDialogActionRewardDamageGroup");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardDlcSchismarChangePosition>("DungeonEventDialogActionRewardDlcSchismarChangePosition");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardDlcSchismarChangeTemplate>("DungeonEventDialogActionRewardDlcSchismarChangeTemplate");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardHeal>("DungeonEventDialogActionRewardHeal");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardHealGroup>("DungeonEventDialogActionRewardHealGroup");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardKillTarget>("DungeonEventDialogActionRewardKillTarget");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardVexilInitiative>("DungeonEventDialogActionRewardVexilInitiative");
    // These two and DungeonEventDialogActionRewardIncreaseAwakening, registered earlier, are the
    // three reward actions on the awakening.
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardReduceAwakening>("DungeonEventDialogActionRewardReduceAwakening");
    types.Register<Dungeon::Exploration::DungeonEventDialogActionRewardResetAwakening>("DungeonEventDialogActionRewardResetAwakening");
    // The door and empty event nodes complete the set begun by NodeDungeonEventDefaultData above.
    types.Register<Dungeon::Exploration::NodeDungeonEventDoorData>("NodeDungeonEventDoorData");
    types.Register<Dungeon::Exploration::NodeDungeonEventEmptyData>("NodeDungeonEventEmptyData");
    // Battle record: the placed and spawned objects, the turn order and the objectives
    types.Register<SaveDataBattleNode>("SaveDataBattleNode");
    // Units and placed objects: the records their GetData hands out
    types.Register<Dungeon::Entities::NodeControllableData>("NodeControllableData");
    // What counts here is the class of the record a unit's GetData hands out, not the class of the
    // unit. When a unit starts handing out a new record class, that record needs a line in this
    // list, even if the unit itself is old.
    types.Register<Dungeon::Entities::NodeMitesData>("NodeMitesData");
    types.Register<Dungeon::Entities::NodeForgewrightData>("NodeForgewrightData");
    types.Register<Dungeon::Entities::NodeVexilWarriorData>("NodeVexilWarriorData");
    // The general lord record is registered beside records for particular lords. Its tag does not
    // stand in for theirs: a NodeVexilLordSethnarData, for example, is found under
    // "NodeVexilLordSethnarData" and not under "NodeVexilLordData".
    types.Register<Dungeon::Entities::NodeVexilLordData>("NodeVexilLordData");
    types.Register<Dungeon::Entities::NodeVexilRaggantData>("NodeVexilRaggantData");
    types.Register<Dungeon::Entities::NodeVexilLordSethnarData>("NodeVexilLordSethnarData");
    types.Register<Dungeon::Entities::NodeVexilLordMorkhalData>("NodeVexilLordMorkhalData");
    types.Register<Dungeon::Entities::NodeVexilLordTirzhelData>("NodeVexilLordTirzhelData");
    types.Register<Dungeon::Entities::NodeVexilLordQuthranData>("NodeVexilLordQuthranData");
    types.Register<Dungeon::Entities::NodeVexilLordAshbaradData>("NodeVexilLordAshbaradData");
    types.Register<Dungeon::Entities::NodeVexilLordVelkhorData>("NodeVexilLordVelkhorData");
    types.Register<Dungeon::Entities::NodeVexilOrrivaxData>("NodeVexilOrrivaxData");
    // The moveable and the static fireball are separate records next to that of Orrivax, so a save
    // can tell which of the two it holds.
    types.Register<Dungeon::Entities::NodeVexilOrrivaxFireballMoveableData>("NodeVexilOrrivaxFireballMoveableData");
    types.Register<Dungeon::Entities::NodeVexilOrrivaxFireballStaticData>("NodeVexilOrrivaxFireballStaticData");
    types.Register<Dungeon::Entities::NodeKyrathiForgewrightData>("NodeKyrathiForgewrightData");
    types.Register<Dungeon::Entities::NodeDrudgeData>("NodeDrudgeData");
    types.Register<Dungeon::Entities::NodeOrbdroneData>("NodeOrbdroneData");
    // Barriers, the throne and props are placed objects and not troops, but they share this list
    // because their records are saved in the same way. NodeBarrierData and NodeBarrierWallData are
    // different classes with different tags.
    types.Register<Dungeon::Entities::NodeBarrierData>("NodeBarrierData");
    types.Register<Dungeon::Entities::NodeThroneData>("NodeThroneData");
    types.Register<Dungeon::Entities::NodeBarrierWallData>("NodeBarrierWallData");
    types.Register<Dungeon::Entities::NodeVexilPropsData>("NodeVexilPropsData");
    types.Register<Dungeon::Entities::NodeAshbaradPillarData>("NodeAshbaradPillarData");
    types.Register<Dungeon::Entities::NodeBrulgothData>("NodeBrulgothData");
    types.Register<Dungeon::Entities::NodeGeneratorData>("NodeGeneratorData");
    // The ranger and the vanguard each have a separate melee record, which makes four tags in this
    // group. The hub has four matching records without the Node prefix.
    types.Register<Dungeon::Entities::NodeHalvanniRangerData>("NodeHalvanniRangerData");
    types.Register<Dungeon::Entities::NodeHalvanniRangerMeleeData>("NodeHalvanniRangerMeleeData");
    types.Register<Dungeon::Entities::NodeHalvanniVanguardData>("NodeHalvanniVanguardData");
    types.Register<Dungeon::Entities::NodeHalvanniVanguardMeleeData>("NodeHalvanniVanguardMeleeData");
    types.Register<Dungeon::Entities::NodeKyrathiBossData>("NodeKyrathiBossData");
    // Not the same record as NodeDrudgeData above. NodeKyrathiForgewrightData and
    // NodeForgewrightData are a similar pair, so take care to edit the intended line.
    types.Register<Dungeon::Entities::NodeKyrathiDrudgeData>("NodeKyrathiDrudgeData");
    types.Register<Dungeon::Entities::NodeMitesTrapData>("NodeMitesTrapData");
    types.Register<Dungeon::Entities::NodeMorvaneInfiltratorData>("NodeMorvaneInfiltratorData");
    types.Register<Dungeon::Entities::NodeMorvaneThrandelData>("NodeMorvaneThrandelData");
    types.Register<Dungeon::Entities::NodeRaggantSpawnData>("NodeRaggantSpawnData");
    types.Register<Dungeon::Entities::NodeSarcophagusData>("NodeSarcophagusData");
    // Area triggers are listed among the placed objects, while AreaSpawnData, the other area
    // record, is with the mission types above.
    types.Register<Dungeon::Entities::AreaTriggerAllData>("AreaTriggerAllData");
    types.Register<Dungeon::Entities::AreaTriggerGroundTrapData>("AreaTriggerGroundTrapData");
    types.Register<Dungeon::Entities::NodeUlmarothRobotData>("NodeUlmarothRobotData");
    types.Register<Dungeon::Entities::NodeVexilArchiveData>("NodeVexilArchiveData");
    // The tactical point version of the archive has its own record, so both tags are needed.
    types.Register<Dungeon::Entities::NodeTacticalPointVexilArchiveData>("NodeTacticalPointVexilArchiveData");
    types.Register<Dungeon::Entities::NodeVexilComputerData>("NodeVexilComputerData");
    types.Register<Dungeon::Entities::NodeVexilDeathlessNerrowData>("NodeVexilDeathlessNerrowData");
    types.Register<Dungeon::Entities::NodeVexilDeathlessZorrikData>("NodeVexilDeathlessZorrikData");
    types.Register<Dungeon::Entities::NodeVexilHelmrikData>("NodeVexilHelmrikData");
    types.Register<Dungeon::Entities::NodeVexilRavagerData>("NodeVexilRavagerData");
    types.Register<Dungeon::Entities::NodeVexilRavagerHeavyData>("NodeVexilRavagerHeavyData");
    types.Register<Dungeon::Entities::NodeVexilSentinelPcData>("NodeVexilSentinelPcData");
    types.Register<Dungeon::Entities::NodeVexilSentinelThalvernData>("NodeVexilSentinelThalvernData");
    types.Register<Dungeon::Entities::NodeVexilSepulchanShieldData>("NodeVexilSepulchanShieldData");
    types.Register<Dungeon::Entities::NodeVexilSepulchanSpearData>("NodeVexilSepulchanSpearData");
    types.Register<Dungeon::Entities::NodeVexilSorvethData>("NodeVexilSorvethData");
    types.Register<Dungeon::Entities::NodeVexilSpindrelCrawlithData>("NodeVexilSpindrelCrawlithData");
    types.Register<Dungeon::Entities::NodeVexilSpindrelRevenantData>("NodeVexilSpindrelRevenantData");
    types.Register<Dungeon::Entities::NodeVexilSpindrelScythidData>("NodeVexilSpindrelScythidData");
    types.Register<Dungeon::Entities::NodeVexilTurretCrossData>("NodeVexilTurretCrossData");
    types.Register<Dungeon::Entities::NodeVexilTurretData>("NodeVexilTurretData");
    types.Register<Dungeon::Entities::NodeVexilUmbrathData>("NodeVexilUmbrathData");
    // Platform records, and with them the path class of the flying platform. FlyingPlatformPath
    // has no Data suffix, and its tag follows the class name as it is.
    types.Register<Dungeon::Entities::EmergePlatformData>("EmergePlatformData");
    types.Register<Dungeon::Entities::FlyingPlatformData>("FlyingPlatformData");
    types.Register<Dungeon::Entities::FlyingPlatformPath>("FlyingPlatformPath");
    types.Register<Dungeon::Entities::QuickMetalData>("QuickMetalData");
    // A unit's run-time skills, saved with its record
    types.Register<Dungeon::Data::SkillInstance>("SkillInstance");
    // The kinds of entry in the turn order, one tag each, so that a controllable unit's turn, a
    // reinforcement, a timeline buff and the end of the turn can be told apart when they are read.
    // The Orrivax and Player variants are classes of their own and are not covered by the tag of
    // the plain form.
    types.Register<Dungeon::Battle::TurnEntityControllable>("TurnEntityControllable");
    types.Register<Dungeon::Battle::TurnEntityControllableOrrivax>("TurnEntityControllableOrrivax");
    types.Register<Dungeon::Battle::TurnEntityVexilActivity>("TurnEntityVexilActivity");
    types.Register<Dungeon::Battle::TurnEntityReinforcement>("TurnEntityReinforcement");
    types.Register<Dungeon::Battle::TurnEntityEndTurn>("TurnEntityEndTurn");
    types.Register<Dungeon::Battle::TurnEntityTimelineBuff>("TurnEntityTimelineBuff");
    types.Register<Dungeon::Battle::TurnEntityTimelineBuffPlayer>("TurnEntityTimelineBuffPlayer");
    // The objectives belong to the battle record although their class lives in the hub namespace.
    // This line closes the battle group.
    types.Register<Hub::ObjectiveBattleData>("ObjectiveBattleData");
    // Hub record: the first-battle dialogue states.
    types.Register<SaveDataStarholdBattle::BattleDialogState>("SaveDataStarholdBattle.BattleDialogState");
    // Story record and mission offer
    types.Register<SaveDataStarholdStory::TutorialState>("SaveDataStarholdStory.TutorialState");
    // The mission offer is part of the hub side. The running mission is held in the
    // SaveDataDungeon types registered above.
    types.Register<Hub::MissionData>("MissionData");
    // Units kept between missions: the commander record and one record per troop kind
    types.Register<Hub::ForgewrightData>("ForgewrightData");
    // Commander statistics: the persistent record's container, saved with it and with the unit
    types.Register<Hub::ForgewrightStatsContainer>("ForgewrightStatsContainer");
    // From here on come the troop records kept between missions. Several have a battle counterpart
    // with the Node prefix, such as NodeDrudgeData for this one. The two are separate classes, so
    // a new troop that is saved both in battle and in the hub needs two lines, one in each group.
    types.Register<Hub::DrudgeData>("DrudgeData");
    types.Register<Hub::HalvanniRangerData>("HalvanniRangerData");
    types.Register<Hub::HalvanniRangerMeleeData>("HalvanniRangerMeleeData");
    types.Register<Hub::HalvanniVanguardData>("HalvanniVanguardData");
    types.Register<Hub::HalvanniVanguardMeleeData>("HalvanniVanguardMeleeData");
    types.Register<Hub::BrulgothData>("BrulgothData");
    types.Register<Hub::UlmarothRobotData>("UlmarothRobotData");
    // The class and its tag share this spelling, which differs from NodeMorvaneInfiltratorData in
    // the battle group. A search for one spelling misses the other. The tag is matched as text, so
    // changing its letters makes it a different tag.
    types.Register<Hub::MorvaneInflitratorData>("MorvaneInflitratorData");
    types.Register<Hub::MorvaneThrandelData>("MorvaneThrandelData");
    // Attributes, constraints, buffs, equipment items and their records, one family each
    Dungeon::Data::DataTypes::RegisterSaved(types);
    // Equipment behaviour records: each item's saved state per behaviour, read only where an
    // EquipmentBehaviourData is expected (a tag of another family there fails the read)
    types.Register<Dungeon::Data::EquipmentBehaviourDescriptionData>("EquipmentBehaviourDescriptionData");
    // The call above hands the registry to DataTypes, which adds its own families. The behaviour
    // records are listed here instead, so a new equipment behaviour with saved state is added to
    // this list and not there.
    types.Register<Dungeon::Data::EquipmentBehaviourMainBarData>("EquipmentBehaviourMainBarData");
    types.Register<Dungeon::Data::EquipmentBehaviourIconData>("EquipmentBehaviourIconData");
    types.Register<Dungeon::Data::EquipmentBehaviourSkillableData>("EquipmentBehaviourSkillableData");
    types.Register<Dungeon::Data::EquipmentBehaviourAttributableData>("EquipmentBehaviourAttributableData");
    types.Register<Dungeon::Data::EquipmentBehaviourTagData>("EquipmentBehaviourTagData");
    types.Register<Dungeon::Data::EquipmentBehaviourVessantData>("EquipmentBehaviourVessantData");
    types.Register<Dungeon::Data::EquipmentBehaviourConsumableData>("EquipmentBehaviourConsumableData");
    types.Register<Dungeon::Data::EquipmentBehaviourBreakableData>("EquipmentBehaviourBreakableData");
    types.Register<Dungeon::Data::EquipmentBehaviourOwnerAttributeModifierData>("EquipmentBehaviourOwnerAttributeModifierData");
    // The plain and the Player form of the owner's buffs are two records with two tags. An item's
    // saved behaviour must be found under the one that matches its class.
    types.Register<Dungeon::Data::EquipmentBehaviourOwnerBuffableData>("EquipmentBehaviourOwnerBuffableData");
    types.Register<Dungeon::Data::EquipmentBehaviourOwnerPlayerBuffableData>("EquipmentBehaviourOwnerPlayerBuffableData");
    types.Register<Dungeon::Data::EquipmentBehaviourModelCustomizeData>("EquipmentBehaviourModelCustomizeData");
    types.Register<Dungeon::Data::EquipmentBehaviourPriceData>("EquipmentBehaviourPriceData");
    // The saved state of an equipment behaviour, not to be confused with NodeOrbdroneData, the
    // record of the orbdrone as a unit in battle.
    types.Register<Dungeon::Data::EquipmentBehaviourOrbdroneData>("EquipmentBehaviourOrbdroneData");
    // The registry is complete at this point. It is moved or built in place into the caller's
    // static, so no second registry is left behind.
    return types;
}

} // namespace

// Gives write access to the one shared registry. A type added through this reference is also seen
// through Types(), since both return the same object. Keep the result as a reference: storing it
// in a plain auto variable asks for a copy, and types added to a copy never reach this registry.
Brasswick::Engine::TypeRegistry& SaveTypes::MutableTypes()
{
    // Built on the first call and not at program start, so a static object in another source file
    // can use the registry from its own constructor whatever the order of initialisation. If two
    // threads make the first call together, one builds and the other waits. If BuildTypes throws,
    // nothing is kept and the next call tries again. The language guards only the building: later
    // changes through the returned reference take no lock here.
    static Brasswick::Engine::TypeRegistry types = BuildTypes();
    return types;
}

// The read-only view for code that only looks types up.
const Brasswick::Engine::TypeRegistry& SaveTypes::Types()
{
    // Goes through MutableTypes so that a first call here builds the registry too, and there is no
    // second static that could differ from it.
    return MutableTypes();
}

// The shared serializer for saves. Writing and reading through it use the same registry, so a tag
// that was written is looked up in the same set of types. It is returned as const, so callers
// cannot replace it or give it other limits.
const Brasswick::Engine::Serializer& SaveTypes::GetSerializer()
{
    // Default limits: 64 MB per file, nesting 256 deep, for writing and reading alike.
    static const Brasswick::Engine::Serializer serializer(MutableTypes());
    // The registry finishes its construction while the serializer is still being constructed.
    // Statics are destroyed in the reverse order, so at program exit the serializer goes first and
    // the registry it was given is still alive at that moment. The returned reference stays valid
    // until then.
    return serializer;
}

} // namespace Cindral::Saves
