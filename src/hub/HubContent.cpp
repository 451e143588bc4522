/*
 * Gives the hub's data types and scene components the names by which content and scenes refer to
 * them. One method fills the content registry with asset types and the record types embedded in
 * them; the other fills the component registry and also ties button method names to member
 * functions. Both run through their whole list whatever fails and fold the registration results
 * into one bool. They share no state and do not call each other, so each has to be called on its
 * own. A new type needs its header here and a line in the matching method.
 */
#include "hub/HubContent.h"

#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/CanticleUnlockObjectiveCompleteMission.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionLibrary.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/MissionRequirementFenwyra.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardForgewright.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAddForgewright.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/ShipSkillReduceTroopDeploymentCost.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTest.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UIStarholdCustomizationStorage.h"
#include "hub/UIStarholdCustomizationStorageCategory.h"
#include "hub/UIStarholdSkillTree.h"
#include "hub/UIStarholdSkillTreePopup.h"
#include "hub/UIStarholdSkillTreeDescription.h"
#include "hub/UIStarholdSkillTreeEquipment.h"
#include "hub/UIDebugAction.h"
#include "hub/UIEquipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIEquipmentInfosSkill.h"
#include "hub/UILibrary.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdForgewrightCustomizationGauge.h"
#include "hub/UIStarholdSkillInfo.h"
#include "hub/UIStarholdDebugScene.h"
#include "hub/UIStarholdLibrary.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdAwakeningGauge.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdShopCanticleItem.h"
#include "hub/UIStarholdShopCanticles.h"
#include "hub/UIStarholdShopDragHandler.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "hub/UIStarholdShopTab.h"
#include "hub/UIStarholdShopTechTree.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "hub/UIStarholdWindowMission.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "hub/UIStarholdWindowTeamColorCustomize.h"
#include "hub/UIStarholdTeamInfos.h"
// (manager includes)
// (nav includes)
#include "hub/UIStarholdSlotContainer.h"
#include "hub/UIStarholdTab.h"
#include "hub/UIStarholdTabButton.h"
// (panels includes)
#include "hub/UIStarholdPartPopIn.h"
#include "hub/UIStarholdPartPopUp.h"
// (mission window includes)
// (skill tree includes)
#include "hub/SkillTree.h"
#include "hub/SkillTreeBranch.h"
#include "hub/SkillTreeNodeEquipment.h"
#include "hub/SkillTreeNodeSkill.h"
// (canticle includes)
#include "hub/CanticleUnlockObjectiveAttackDone.h"
#include "hub/CanticleUnlockObjectiveAttackSuffered.h"
#include "hub/CanticleUnlockObjectiveCognitionCollected.h"
#include "hub/CanticleUnlockObjectiveCompleteMissionWithoutCanticle.h"
#include "hub/CanticleUnlockObjectiveKillBoss.h"
#include "hub/CanticleUnlockObjectiveKillOrrivax.h"
#include "hub/CanticleUnlockObjectiveMove.h"
#include "hub/CanticleUnlockObjectiveScanVexil.h"
#include "hub/CanticleUnlockObjectiveUseCanticle.h"
#include "hub/CanticleUnlockObjectiveVessantFire.h"
#include "tasks/buffs/TaskCanticleExecuteBastimerCommandArmorEner.h"
#include "tasks/buffs/TaskCanticleExecuteBastimerCommandArmorPhys.h"
#include "tasks/buffs/TaskCanticleExecuteBastimerCommandDamage.h"
#include "tasks/buffs/TaskCanticleExecuteCognitionGain.h"
#include "tasks/buffs/TaskCanticleExecuteHeal.h"
#include "tasks/buffs/TaskCanticleExecuteHealFull.h"
#include "tasks/buffs/TaskCanticleExecuteHealFullCognitionFull.h"
#include "tasks/buffs/TaskCanticleExecuteMaxVessant.h"
#include "tasks/buffs/TaskCanticleExecuteMove.h"
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEner.h"
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEnerPhys.h"
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorPhys.h"
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessDamage.h"
#include "tasks/buffs/TaskCanticleExecuteReduiceVessant.h"
// (root includes)
#include "hub/TutoLauncher.h"
#include "hub/UIStarholdCamera.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdPart.h"
#include "hub/UIStarholdResources.h"
#include "hub/UIStarholdStoryManager.h"
// (host includes)
#include "hub/UIStarholdPermadeathEndWindow.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdWindow.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "hub/UIWindowSector.h"
#include "hub/UIReportBug.h"
#include "hub/StarholdCamera.h"
#include "hub/StarholdEntityPreviewer.h"
#include "hub/StarholdLumivell.h"
#include "hub/StarholdLumivellScreen.h"
#include "hub/StarholdShipCamera.h"
#include "hub/StarholdShipFlight.h"
#include "hub/UIStarholdDeployEntityPreview.h"
#include "hub/UIStarholdDeployEntityPreviewStats.h"
#include "hub/UIStarholdDeployEntitySelector.h"
#include "hub/UIStarholdDeployEntitySelectorItem.h"
#include "hub/UIStarholdDeployEntitySelectorItemSimpleText.h"
#include "hub/UIStarholdDeployEntitySlot.h"
#include "hub/UIStarholdDeployForgewrightSlot.h"
#include "hub/UIStarholdDeployPreviewEntityInfo.h"
#include "hub/UIStarholdDeployTroopSelect.h"
#include "hub/UIStarholdDeployAttribute.h"
#include "hub/UIVersionNumber.h"
#include "hub/UIWatermark.h"
// (campaign includes)
#include "hub/ForgewrightXP.h"
#include "hub/UIStarholdBackButton.h"
#include "hub/UIStarholdCampaignSector.h"
#include "hub/UIStarholdCostHandler.h"
#include "hub/UIStarholdDeploymentPointer.h"
#include "hub/UIStarholdEndMissionActivityGauge.h"
#include "hub/UIStarholdEndMissionAwakeningGauge.h"
#include "hub/UIStarholdEndMissionForgewrightItem.h"
#include "hub/UIStarholdEndMissionStat.h"
#include "hub/UIStarholdEndMissionStatsDispatcher.h"
#include "hub/UIStarholdEndMissionTroopItem.h"
#include "hub/UIStarholdEndMissionVexilItem.h"
#include "hub/UIStarholdDeploymentPreview.h"
// (mission select includes)
#include "hub/UIStarholdMissionButton.h"
#include "hub/UIStarholdMissionDeployButton.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdMissionDetailVexilItem.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdMissionList.h"
#include "hub/UIStarholdMissionListButton.h"
// (deployment includes)
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployMissionPreview.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdWindowDeployUnit.h"
#include "hub/UIStarholdWindowDeployment.h"
// (sectors includes)
#include "hub/HUDStarholdMissionButtonCanticles.h"
#include "hub/HUDStarholdMissionButtonMissions.h"
#include "hub/HUDStarholdMissionButtonTasks.h"
#include "hub/HUDStarholdMissionDorsalinLighter.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/StarholdTeamSlot.h"
// (slot buttons includes)
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/HUDStarholdTeamTroopSlotButton.h"
#include "scene/StarholdTroopSlot.h"
// (return sequence includes)
// (launch includes)
#include "hub/UIStarholdErrorMessage.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "hub/UIStarholdEntityInfo.h"
#include "hub/UIStarholdEntityAttribute.h"
#include "hub/UIStarholdEntityRename.h"
#include "hub/UIStarholdForgewrightStat.h"
#include "hub/UIStarholdCustomizationDragHandler.h"
#include "hub/UIStarholdTroopInfo.h"
#include "hub/UIStarholdShopBlueprintPopup.h"
#include "hub/UIStarholdShopShipPopup.h"
#include "hub/UIStarholdShopTroopPopup.h"
// (report includes)
// (unlock window includes)
// (canticle texts)
#include "hub/CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "hub/CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "hub/CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "hub/CanticleI2LocBuffPlayerCognitionPerTurn.h"
#include "hub/CanticleI2LocBuffPlayerHushmereBreakEnergyArmor.h"
#include "hub/CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "hub/CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "hub/CanticleI2LocBuffPlayerLumivellDamageIncrease.h"
#include "hub/CanticleI2LocBuffPlayerReduceAllDamageTaken.h"
#include "hub/CanticleI2LocBuffPlayerUpdateArmorEnergeticMax.h"
#include "hub/CanticleI2LocBuffPlayerUpdateArmorPhysicalMax.h"
#include "hub/CanticleI2LocBuffPlayerUpdateDamage.h"
#include "hub/CanticleI2LocBuffPlayerUpdateMovement.h"
#include "hub/CanticleI2LocBuffPlayerUpdateRange.h"
#include "hub/CanticleI2LocItem.h"
#include "hub/CanticleI2LocTaskCognitionGain.h"
#include "hub/CanticleI2LocTaskHeal.h"
#include "hub/CanticleI2LocTaskReduiceVessant.h"
#include "hub/SkillI2LocCanticleDescription.h"
#include "data/I2LocValueList.h"
#include "platform/content/ContentRegistry.h"
#include "hub/GamepadForgewrightSelector.h"
#include "hub/GamepadSelecatableButton.h"
#include "hub/UIButtonGreen.h"
#include "hub/UIFollowWorldTarget.h"
#include "hub/UIHoverInfo.h"
#include "hub/UIStarholdForgewrightSkillTreeBranchResume.h"
#include "hub/UIStarholdForgewrightSkillTreeResume.h"
#include "hub/UIStarholdForgewrightXPGauge.h"
#include "hub/UIStarholdRewardForgewrightState.h"
#include "hub/UIStarholdRewardGoalPanel.h"
#include "hub/UIStarholdRewardItem.h"
#include "hub/UIStarholdRewardObjective.h"
#include "hub/UISkillTree.h"
#include "hub/UISkillTreeNodeEquipment.h"
#include "hub/UISkillTreeNodeSkill.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/Character.h"
#include "ui/SceneCallables.h"

#include <initializer_list>
#include <utility>

namespace Cindral::Hub {

// RegisterType is for definitions that stand on their own, such as Mission or SkillTree;
// RegisterRecordType is for values that live inside such a definition, such as an objective or a
// reward. When adding a type, pick the call by where its data lives. Run this before loading
// content that uses these names.
bool HubContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    // The first result starts the chain; from here on each registration combines its own result
    // with it, so one failure keeps ok false to the end.
    bool ok = registry.RegisterType<Mission>("Mission");
    // The call stands left of && so that it runs even when ok is already false. If Character
    // failed, ok would become false here, the next line would still register Blueprint and compute
    // true && false, and the method would return false with the remaining types in place. Written
    // as ok && call, one failure would skip the registrations after it.
    ok = registry.RegisterType<UI::Character>("Character") && ok;
    // The template argument and the string are two separate spellings that the compiler does not
    // compare. A copied line with only one of them changed still builds and puts a class under the
    // wrong name, so change both together.
    ok = registry.RegisterType<Blueprint>("Blueprint") && ok;
    ok = registry.RegisterType<TroopBlueprint>("TroopBlueprint") && ok;
    ok = registry.RegisterType<MissionConfig>("MissionConfig") && ok;
    ok = registry.RegisterType<Canticle>("Canticle") && ok;
    // Canticle and CanticleConfig are registered as definitions, while the objectives, effect
    // tasks and text values that canticles carry are records and follow further down. A new part
    // embedded in a canticle therefore belongs with those records and not here.
    ok = registry.RegisterType<CanticleConfig>("CanticleConfig") && ok;
    // ForgewrightInfo is registered with the entity types: the sect commander's definition names one.
    // Canticle unlock objectives, embedded in canticle definitions.
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveCompleteMission>("CanticleUnlockObjectiveCompleteMission") && ok;
    // Mission objectives, embedded in mission definitions.
    ok = registry.RegisterRecordType<MissionObjective>("MissionObjective") && ok;
    // (skill tree records)
    // The commanders' skill tree, its branches and the two node kinds embedded in it.
    ok = registry.RegisterType<SkillTree>("SkillTree") && ok;
    // A branch is not an asset of its own: it exists inside a SkillTree, hence the record call
    // here against the plain type call for the tree.
    ok = registry.RegisterRecordType<SkillTreeBranch>("SkillTreeBranch") && ok;
    // A node is one of two classes, skill or equipment. Each has its own name, so that a tree's
    // embedded data can tell which of the two it holds.
    ok = registry.RegisterRecordType<SkillTreeNodeSkill>("SkillTreeNodeSkill") && ok;
    ok = registry.RegisterRecordType<SkillTreeNodeEquipment>("SkillTreeNodeEquipment") && ok;
    // (canticle records)
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveAttackDone>("CanticleUnlockObjectiveAttackDone") && ok;
    // These lines extend the objective record registered near the top of the method,
    // CanticleUnlockObjectiveCompleteMission. With it, eleven objective kinds get a name here; a
    // further kind needs its own class, include and line.
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveAttackSuffered>("CanticleUnlockObjectiveAttackSuffered") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveCognitionCollected>("CanticleUnlockObjectiveCognitionCollected") && ok;
    // Registered separately from CanticleUnlockObjectiveCompleteMission, whose name is the
    // beginning of this one. Take care with search and replace: a change meant for the shorter
    // name also hits this line.
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveCompleteMissionWithoutCanticle>("CanticleUnlockObjectiveCompleteMissionWithoutCanticle") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveKillBoss>("CanticleUnlockObjectiveKillBoss") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveKillOrrivax>("CanticleUnlockObjectiveKillOrrivax") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveMove>("CanticleUnlockObjectiveMove") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveScanVexil>("CanticleUnlockObjectiveScanVexil") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveUseCanticle>("CanticleUnlockObjectiveUseCanticle") && ok;
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveVessantFire>("CanticleUnlockObjectiveVessantFire") && ok;
    // The effect tasks canticles run when played, embedded in canticle definitions.
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteCognitionGain>("TaskCanticleExecuteCognitionGain") && ok;
    // The task classes live in Dungeon::Buffs::Tasks, but the registered string is the bare class
    // name. Names from different namespaces therefore share one flat set here, and moving a class
    // to another namespace changes the template argument and can leave the string as it is.
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteHeal>("TaskCanticleExecuteHeal") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteHealFull>("TaskCanticleExecuteHealFull") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteHealFullCognitionFull>("TaskCanticleExecuteHealFullCognitionFull") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteMaxVessant>("TaskCanticleExecuteMaxVessant") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteReduiceVessant>("TaskCanticleExecuteReduiceVessant") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteMove>("TaskCanticleExecuteMove") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteOrvandelBlessArmorEner>("TaskCanticleExecuteOrvandelBlessArmorEner") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteOrvandelBlessArmorEnerPhys>("TaskCanticleExecuteOrvandelBlessArmorEnerPhys") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteOrvandelBlessArmorPhys>("TaskCanticleExecuteOrvandelBlessArmorPhys") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteOrvandelBlessDamage>("TaskCanticleExecuteOrvandelBlessDamage") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteBastimerCommandArmorEner>("TaskCanticleExecuteBastimerCommandArmorEner") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteBastimerCommandArmorPhys>("TaskCanticleExecuteBastimerCommandArmorPhys") && ok;
    ok = registry.RegisterRecordType<Dungeon::Buffs::Tasks::TaskCanticleExecuteBastimerCommandDamage>("TaskCanticleExecuteBastimerCommandDamage") && ok;
    // (objectives records)
    ok = registry.RegisterRecordType<ObjectiveCompleteSpecificsEvents>("ObjectiveCompleteSpecificsEvents") && ok;
    // (rewards records)
    // (records records)
    // (missions records)
    // Mission rewards, one kind per thing paid, embedded in mission definitions.
    ok = registry.RegisterRecordType<MissionRewardData>("MissionRewardData") && ok;
    // MissionRewardData is registered as a kind in its own right, next to the four more specific
    // ones that start here. A mission can therefore name it directly as well as any of the four.
    ok = registry.RegisterRecordType<MissionRewardBlueprint>("MissionRewardBlueprint") && ok;
    ok = registry.RegisterRecordType<MissionRewardShipSkill>("MissionRewardShipSkill") && ok;
    ok = registry.RegisterRecordType<MissionRewardTroop>("MissionRewardTroop") && ok;
    ok = registry.RegisterRecordType<MissionRewardForgewright>("MissionRewardForgewright") && ok;
    // Mission offer
    ok = registry.RegisterType<MissionRequirementFenwyra>("MissionRequirementFenwyra") && ok;
    // Ship upgrades, one type per kind of effect
    ok = registry.RegisterType<ShipSkillAddDeploymentPoints>("ShipSkillAddDeploymentPoints") && ok;
    // Ship upgrades use the plain type call, unlike the rewards above, so each upgrade is a
    // definition of its own and not a value inside a mission. Four kinds get a name; ShipSkill
    // itself gets none in this method.
    ok = registry.RegisterType<ShipSkillAddForgewright>("ShipSkillAddForgewright") && ok;
    ok = registry.RegisterType<ShipSkillAugmentCognitionGauge>("ShipSkillAugmentCognitionGauge") && ok;
    ok = registry.RegisterType<ShipSkillReduceTroopDeploymentCost>("ShipSkillReduceTroopDeploymentCost") && ok;
    // The price of each commander level (campaign block).
    ok = registry.RegisterType<ForgewrightXP>("ForgewrightXP") && ok;
    // (deployment assets)
    // (return sequence assets)
    // (launch assets)
    // (report assets)
    // (unlock window assets)
    // (canticle texts)
    // Canticle effect text lines and the values they read from the canticle.
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic>("CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic") && ok;
    // Fourteen buff text records run from the line above down to
    // CanticleI2LocBuffPlayerUpdateRange. Their long names share the same beginning, so a quick
    // look does not tell two lines apart; compare the template argument with the string to the
    // last word when editing.
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical>("CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor>("CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerCognitionPerTurn>("CanticleI2LocBuffPlayerCognitionPerTurn") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerHushmereBreakEnergyArmor>("CanticleI2LocBuffPlayerHushmereBreakEnergyArmor") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage>("CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor>("CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerLumivellDamageIncrease>("CanticleI2LocBuffPlayerLumivellDamageIncrease") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerReduceAllDamageTaken>("CanticleI2LocBuffPlayerReduceAllDamageTaken") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerUpdateArmorEnergeticMax>("CanticleI2LocBuffPlayerUpdateArmorEnergeticMax") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerUpdateArmorPhysicalMax>("CanticleI2LocBuffPlayerUpdateArmorPhysicalMax") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerUpdateDamage>("CanticleI2LocBuffPlayerUpdateDamage") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerUpdateMovement>("CanticleI2LocBuffPlayerUpdateMovement") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocBuffPlayerUpdateRange>("CanticleI2LocBuffPlayerUpdateRange") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocItem>("CanticleI2LocItem") && ok;
    // Three effect tasks have a text record of the matching name: CognitionGain, Heal and
    // ReduiceVessant. Text record and task are registered independently, so after renaming one of
    // a pair, check the other by hand.
    ok = registry.RegisterRecordType<CanticleI2LocTaskCognitionGain>("CanticleI2LocTaskCognitionGain") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocTaskHeal>("CanticleI2LocTaskHeal") && ok;
    ok = registry.RegisterRecordType<CanticleI2LocTaskReduiceVessant>("CanticleI2LocTaskReduiceVessant") && ok;
    // Registered twice: here as a record like its neighbours, and on the next line in the value
    // list. Keep the two strings the same, and remove or rename them together.
    ok = registry.RegisterRecordType<SkillI2LocCanticleDescription>("SkillI2LocCanticleDescription") && ok;
    // The value list has a registration of its own, apart from the content registry: the call is
    // static, is not handed registry and belongs to the list made for SkillI2LocDynamicValue. Its
    // outcome is not folded into ok, so the return value says nothing about it. Another value
    // class meant for such a list needs this second call too, not just the record line.
    Dungeon::Data::I2LocValueList<Dungeon::Attacks::SkillI2LocDynamicValue>::Register<SkillI2LocCanticleDescription>(
        "SkillI2LocCanticleDescription");
    // False does not tell which registration failed, and it does not mean an empty registry:
    // nothing is rolled back, so the types that succeeded stay in it.
    return ok;
}

// Fills the component registry and, mixed in between, binds the method names that scene buttons
// call. The two kinds of call differ: components.Register adds to the registry passed in and
// counts in ok, whereas the Clickable and RegisterSceneCalls calls receive no registry and leave
// ok alone. A true result therefore speaks for the components and not for those bindings. Run it
// before loading a scene that names these components.
bool HubContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    // Starts ok for this method. It is a local of its own, so a failure in Register is not carried
    // over and the caller has to look at both results.
    bool ok = components.Register<MissionLibrary>("MissionLibrary");
    // Hub widgets the framework's button constraints read.
    ok = components.Register<UIBlueprint>("UIBlueprint") && ok;
    ok = components.Register<UIEquipment>("UIEquipment") && ok;
    ok = components.Register<UIEquipmentInfos>("UIEquipmentInfos") && ok;
    ok = components.Register<UIEquipmentInfosSkill>("UIEquipmentInfosSkill") && ok;
    ok = components.Register<UIStarholdForgewrightCustomizationGauge>("UIStarholdForgewrightCustomizationGauge") && ok;
    ok = components.Register<UIStarholdSkillInfo>("UIStarholdSkillInfo") && ok;
    ok = components.Register<UISkillsMeta>("UISkillsMeta") && ok;
    // RegisterButtons is handed the component registry and its result is folded into ok, so unlike
    // the RegisterSceneCalls helpers below, a failure in it reaches the return value. Keep it on
    // the left of && like the other calls, or an earlier failure would skip the buttons.
    ok = UISkillsMeta::RegisterButtons(components) && ok;
    ok = components.Register<UIStarholdCustomizationSlot>("UIStarholdCustomizationSlot") && ok;
    ok = components.Register<UIStarholdCustomizationStorageCategory>("UIStarholdCustomizationStorageCategory") && ok;
    ok = components.Register<UIStarholdCustomizationStorage>("UIStarholdCustomizationStorage") && ok;
    ok = components.Register<UIStarholdSkillTree>("UIStarholdSkillTree") && ok;
    // Registering the component only makes the class known by name. Its two buttons,
    // OnClickBtnCancel and OnClickBtnBuy, are bound much further down, so a change to the popup's
    // handlers has to look at both places.
    ok = components.Register<UIStarholdSkillTreePopup>("UIStarholdSkillTreePopup") && ok;
    ok = components.Register<UIStarholdSkillTreeEquipment>("UIStarholdSkillTreeEquipment") && ok;
    ok = components.Register<UIStarholdSkillTreeDescription>("UIStarholdSkillTreeDescription") && ok;
    ok = components.Register<UIStarholdShopCanticleItem>("UIStarholdShopCanticleItem") && ok;
    ok = components.Register<UIStarholdShopShipSkillButton>("UIStarholdShopShipSkillButton") && ok;
    ok = components.Register<UIStarholdTechTreeTroop>("UIStarholdTechTreeTroop") && ok;
    // The research screen's tabs, trees, canticle list and hologram drag area.
    ok = components.Register<UIStarholdShopTab>("UIStarholdShopTab") && ok;
    ok = components.Register<UIStarholdShopTechTree>("UIStarholdShopTechTree") && ok;
    ok = components.Register<UIStarholdShopCanticles>("UIStarholdShopCanticles") && ok;
    ok = components.Register<UIStarholdShopDragHandler>("UIStarholdShopDragHandler") && ok;
    // The shop window keeps its button bindings in its own class, so a new shop button is added
    // there and not here. The call comes ahead of the window's own Register line further down and
    // does not touch ok.
    UIStarholdWindowShop::RegisterSceneCalls();
    // The hub's registries and test components.
    // (libraries block)
    ok = components.Register<StarholdSoundLibrary>("StarholdSoundLibrary") && ok;
    ok = components.Register<UILibrary>("UILibrary") && ok;
    ok = components.Register<UIStarholdLibrary>("UIStarholdLibrary") && ok;
    // There is no build switch around the debug and test components: they are registered wherever
    // this code is compiled, like the game's own.
    ok = components.Register<UIDebugAction>("UIDebugAction") && ok;
    ok = components.Register<UIStarholdDebugScene>("UIStarholdDebugScene") && ok;
    ok = components.Register<StarholdTest>("StarholdTest") && ok;
    // The hub manager, the ship's sectors, the interface root and the four screens.
    ok = components.Register<StarholdManager>("StarholdManager") && ok;
    // Mission, Shop, Team and Customization each have a sector class here and a screen class with
    // the UIStarholdWindow prefix below. A fifth sector with its own screen would need a line in
    // both groups.
    ok = components.Register<StarholdSectorMission>("StarholdSectorMission") && ok;
    ok = components.Register<StarholdSectorShop>("StarholdSectorShop") && ok;
    ok = components.Register<StarholdSectorTeam>("StarholdSectorTeam") && ok;
    ok = components.Register<StarholdSectorCustomization>("StarholdSectorCustomization") && ok;
    // The two team slot buttons ask UIStarhold::IsLocked before they react to the pointer. They
    // call it through the class and not through an object they looked up, so they need no field or
    // path leading to this component.
    ok = components.Register<UIStarhold>("UIStarhold") && ok;
    ok = components.Register<UIStarholdWindowMission>("UIStarholdWindowMission") && ok;
    ok = components.Register<UIStarholdWindowShop>("UIStarholdWindowShop") && ok;
    ok = components.Register<UIStarholdWindowTeam>("UIStarholdWindowTeam") && ok;
    ok = components.Register<UIStarholdTeamInfos>("UIStarholdTeamInfos") && ok;
    ok = components.Register<UIStarholdWindowTeamColorCustomize>("UIStarholdWindowTeamColorCustomize") && ok;
    // What the team screen's colour menu buttons are bound to in the scene.
    for (const auto& [method, handler] : std::initializer_list<std::pair<const char*, void (UIStarholdWindowTeamColorCustomize::*)()>>{
             {"OnClickCustomize", &UIStarholdWindowTeamColorCustomize::OnClickCustomize},
             {"OnClickRira", &UIStarholdWindowTeamColorCustomize::OnClickRira},
             {"OnClickVorhelm", &UIStarholdWindowTeamColorCustomize::OnClickVorhelm},
             {"OnClickBrenlow", &UIStarholdWindowTeamColorCustomize::OnClickBrenlow},
             {"OnClickCustom", &UIStarholdWindowTeamColorCustomize::OnClickCustom}}) {
        // One call for each of the five rows; the first pass binds the text OnClickCustomize to
        // the member function of that name. Text and pointer are paired by hand, so a row with
        // mismatched halves, easy to make with OnClickCustom and OnClickCustomize, would compile
        // and bind the wrong handler. The rows share one pointer type without parameters, so a
        // handler that takes an argument does not fit the table and needs a Clickable call of its
        // own.
        Cindral::UI::Clickable<UIStarholdWindowTeamColorCustomize>("UIStarholdWindowTeamColorCustomize", method, handler);
    }
    ok = components.Register<UIStarholdWindowCustomization>("UIStarholdWindowCustomization") && ok;
    // (root block)
    // (manager components)
    // (nav components)
    ok = components.Register<UIStarholdTab>("UIStarholdTab") && ok;
    ok = components.Register<UIStarholdTabButton>("UIStarholdTabButton") && ok;
    ok = components.Register<UIStarholdSlotContainer>("UIStarholdSlotContainer") && ok;
    // (panels components)
    ok = components.Register<UIStarholdPartPopIn>("UIStarholdPartPopIn") && ok;
    // PopIn above and PopUp here differ by two letters. Swapping only the strings would still
    // build and give each scene object the other class.
    ok = components.Register<UIStarholdPartPopUp>("UIStarholdPartPopUp") && ok;
    // (mission window components)
    // What the mission screen's buttons are bound to in the scene.
    Cindral::UI::Clickable<UIStarholdWindowMission>("UIStarholdWindowMission", "OpenDeploymentWindow",
                                                    &UIStarholdWindowMission::OpenDeploymentWindow);
    // Each binding gives the class name, the method name and the member function. The two strings
    // are what a scene button refers to, so the C++ method can be renamed while the text here
    // stays; changing the text cuts off the buttons that still use the old one.
    Cindral::UI::Clickable<UIStarholdWindowMission>("UIStarholdWindowMission", "CloseMissionDetails",
                                                    &UIStarholdWindowMission::CloseMissionDetails);
    Cindral::UI::Clickable<UIStarholdWindowMission>("UIStarholdWindowMission", "CloseDeploymentWindow",
                                                    &UIStarholdWindowMission::CloseDeploymentWindow);
    // The campaign is opened through the mission window but closed through UIStarholdCampaign,
    // whose Close is bound below: the two buttons act on different classes.
    Cindral::UI::Clickable<UIStarholdWindowMission>("UIStarholdWindowMission", "OpenCampaign",
                                                    &UIStarholdWindowMission::OpenCampaign);
    // What the customization screen's buttons are bound to in the scene.
    Cindral::UI::Clickable<UIStarholdWindowCustomization>("UIStarholdWindowCustomization", "OpenSkillTree",
                                                          &UIStarholdWindowCustomization::OpenSkillTree);
    Cindral::UI::Clickable<UIStarholdWindowCustomization>("UIStarholdWindowCustomization", "OnClickBtnPrevForgewright",
                                                          &UIStarholdWindowCustomization::OnClickBtnPrevForgewright);
    Cindral::UI::Clickable<UIStarholdWindowCustomization>("UIStarholdWindowCustomization", "OnClickBtnNextForgewright",
                                                          &UIStarholdWindowCustomization::OnClickBtnNextForgewright);
    // The popup, the tree and the equipment view are bound here, next to the customization
    // window's OpenSkillTree, although their components were registered near the top of this
    // method. Taking a member function's address needs the complete class, so a forward
    // declaration cannot replace their headers.
    Cindral::UI::Clickable<UIStarholdSkillTreePopup>("UIStarholdSkillTreePopup", "OnClickBtnCancel",
                                                     &UIStarholdSkillTreePopup::OnClickBtnCancel);
    Cindral::UI::Clickable<UIStarholdSkillTreePopup>("UIStarholdSkillTreePopup", "OnClickBtnBuy",
                                                     &UIStarholdSkillTreePopup::OnClickBtnBuy);
    Cindral::UI::Clickable<UIStarholdSkillTree>("UIStarholdSkillTree", "RandomLevelUp", &UIStarholdSkillTree::RandomLevelUp);
    Cindral::UI::Clickable<UIStarholdSkillTreeEquipment>("UIStarholdSkillTreeEquipment", "OnPopupClickBtnCancel",
                                                         &UIStarholdSkillTreeEquipment::OnPopupClickBtnCancel);
    // The cast names the exact member wanted, the Close that takes a bool. If Close has several
    // overloads, a bare &UIStarholdCampaign::Close does not tell the compiler which one to use for
    // the template, and the call fails to build. Unlike the Clickable calls above, this one comes
    // before its component is registered, which happens further down with the campaign view.
    Cindral::UI::Clickable<UIStarholdCampaign>("UIStarholdCampaign", "Close",
                                               static_cast<void (UIStarholdCampaign::*)(bool)>(&UIStarholdCampaign::Close));
    ok = components.Register<UIStarholdCamera>("UIStarholdCamera") && ok;
    ok = components.Register<UIStarholdResources>("UIStarholdResources") && ok;
    ok = components.Register<UIStarholdPart>("UIStarholdPart") && ok;
    ok = components.Register<UIStarholdStoryManager>("UIStarholdStoryManager") && ok;
    ok = components.Register<TutoLauncher>("TutoLauncher") && ok;
    ok = components.Register<UIStarholdForgewrightMission>("UIStarholdForgewrightMission") && ok;
    // The window host and the hub's windows.
    // (host block)
    ok = components.Register<UIStarholdWindow>("UIStarholdWindow") && ok;
    ok = components.Register<UIStarholdRewardWindow>("UIStarholdRewardWindow") && ok;
    // Seven EndMission components start here, from the forgewright item to the stats dispatcher.
    // They are registered one by one beside the windows, so a scene using one of them depends on
    // its own line and not on a window's.
    ok = components.Register<UIStarholdEndMissionForgewrightItem>("UIStarholdEndMissionForgewrightItem") && ok;
    ok = components.Register<UIStarholdEndMissionTroopItem>("UIStarholdEndMissionTroopItem") && ok;
    ok = components.Register<UIStarholdEndMissionVexilItem>("UIStarholdEndMissionVexilItem") && ok;
    ok = components.Register<UIStarholdEndMissionActivityGauge>("UIStarholdEndMissionActivityGauge") && ok;
    ok = components.Register<UIStarholdEndMissionAwakeningGauge>("UIStarholdEndMissionAwakeningGauge") && ok;
    ok = components.Register<UIStarholdEndMissionStat>("UIStarholdEndMissionStat") && ok;
    ok = components.Register<UIStarholdEndMissionStatsDispatcher>("UIStarholdEndMissionStatsDispatcher") && ok;
    ok = components.Register<UIStarholdPermadeathEndWindow>("UIStarholdPermadeathEndWindow") && ok;
    ok = components.Register<UIWindowSector>("UIWindowSector") && ok;
    ok = components.Register<UIWindowCanticleUnlock>("UIWindowCanticleUnlock") && ok;
    // The campaign view, the awakening gauge, the back button and the cost counter.
    ok = components.Register<UIStarholdCampaign>("UIStarholdCampaign") && ok;
    ok = components.Register<UIStarholdAwakeningGauge>("UIStarholdAwakeningGauge") && ok;
    // (campaign block)
    ok = components.Register<UIStarholdCampaignSector>("UIStarholdCampaignSector") && ok;
    ok = components.Register<UIStarholdBackButton>("UIStarholdBackButton") && ok;
    ok = components.Register<UIStarholdCostHandler>("UIStarholdCostHandler") && ok;
    ok = components.Register<UIStarholdDeploymentPointer>("UIStarholdDeploymentPointer") && ok;
    ok = components.Register<UIStarholdDeploymentPreview>("UIStarholdDeploymentPreview") && ok;
    // The mission selection widgets.
    // (mission select block)
    ok = components.Register<UIStarholdMissionButton>("UIStarholdMissionButton") && ok;
    ok = components.Register<UIStarholdMissionDeployButton>("UIStarholdMissionDeployButton") && ok;
    ok = components.Register<UIStarholdMissionDetail>("UIStarholdMissionDetail") && ok;
    ok = components.Register<UIStarholdMissionDetailVexilItem>("UIStarholdMissionDetailVexilItem") && ok;
    ok = components.Register<UIStarholdMissionGiverButton>("UIStarholdMissionGiverButton") && ok;
    ok = components.Register<UIStarholdMissionList>("UIStarholdMissionList") && ok;
    ok = components.Register<UIStarholdMissionListButton>("UIStarholdMissionListButton") && ok;
    // (deployment block)
    ok = components.Register<UIStarholdWindowDeployment>("UIStarholdWindowDeployment") && ok;
    ok = components.Register<UIStarholdDeployForgewright>("UIStarholdDeployForgewright") && ok;
    ok = components.Register<UIStarholdDeployTroopSlot>("UIStarholdDeployTroopSlot") && ok;
    ok = components.Register<UIStarholdWindowDeployUnit>("UIStarholdWindowDeployUnit") && ok;
    ok = components.Register<UIStarholdDeployCanticle>("UIStarholdDeployCanticle") && ok;
    ok = components.Register<UIStarholdDeployMissionPreview>("UIStarholdDeployMissionPreview") && ok;
    // (sectors block)
    ok = components.Register<StarholdTeamSlot>("StarholdTeamSlot") && ok;
    // The scene entry under this name supplies the child paths and the rotationSpeed that the
    // hologram's header lists as its fields, so a renamed string would cut those values off from
    // the class that reads them.
    ok = components.Register<HUDStarholdMissionHologram>("HUDStarholdMissionHologram") && ok;
    ok = components.Register<HUDStarholdMissionDorsalinLighter>("HUDStarholdMissionDorsalinLighter") && ok;
    ok = components.Register<HUDStarholdMissionButtonCanticles>("HUDStarholdMissionButtonCanticles") && ok;
    ok = components.Register<HUDStarholdMissionButtonMissions>("HUDStarholdMissionButtonMissions") && ok;
    ok = components.Register<HUDStarholdMissionButtonTasks>("HUDStarholdMissionButtonTasks") && ok;
    // (slot buttons block)
    ok = components.Register<HUDStarholdTeamSlotButton>("HUDStarholdTeamSlotButton") && ok;
    // This button looks in its parents for a Scene::StarholdTroopSlot, registered on the next
    // line, and does nothing without one. The commander button pairs in the same way with
    // StarholdTeamSlot from the group above. Dropping either slot's registration would leave its
    // button without the slot it needs to react to the pointer.
    ok = components.Register<HUDStarholdTeamTroopSlotButton>("HUDStarholdTeamTroopSlotButton") && ok;
    ok = components.Register<Scene::StarholdTroopSlot>("StarholdTroopSlot") && ok;
    // (return sequence block)
    // (launch block)
    ok = components.Register<UIStarholdErrorMessage>("UIStarholdErrorMessage") && ok;
    ok = components.Register<UIStarholdDeployCanticleSelectionWindow>("UIStarholdDeployCanticleSelectionWindow") && ok;
    // Same split as for the shop window: the class itself lists its bindings. Here the call
    // directly follows the component's registration, and again it has no influence on ok.
    UIStarholdDeployCanticleSelectionWindow::RegisterSceneCalls();
    ok = components.Register<UIStarholdEntityInfo>("UIStarholdEntityInfo") && ok;
    ok = components.Register<UIStarholdEntityAttribute>("UIStarholdEntityAttribute") && ok;
    ok = components.Register<UIStarholdEntityRename>("UIStarholdEntityRename") && ok;
    ok = components.Register<UIStarholdForgewrightStat>("UIStarholdForgewrightStat") && ok;
    ok = components.Register<UIStarholdCustomizationDragHandler>("UIStarholdCustomizationDragHandler") && ok;
    ok = components.Register<UIStarholdTroopInfo>("UIStarholdTroopInfo") && ok;
    // The research window's purchase pop-ups.
    ok = components.Register<UIStarholdShopBlueprintPopup>("UIStarholdShopBlueprintPopup") && ok;
    ok = components.Register<UIStarholdShopShipPopup>("UIStarholdShopShipPopup") && ok;
    ok = components.Register<UIStarholdShopTroopPopup>("UIStarholdShopTroopPopup") && ok;
    // The team screen's green buttons and gamepad selectors.
    ok = components.Register<UIButtonGreen>("UIButtonGreen") && ok;
    // Both gamepad classes belong to Dungeon::UI but are entered under the bare class name. Copy
    // the spelling letter for letter into a scene, since the string is the registered name.
    ok = components.Register<Dungeon::UI::GamepadSelecatableButton>("GamepadSelecatableButton") && ok;
    ok = components.Register<Dungeon::UI::GamepadForgewrightSelector>("GamepadForgewrightSelector") && ok;
    // Small hub widgets: world followers, hover hints, mission goals and commander state rows.
    ok = components.Register<UIFollowWorldTarget>("UIFollowWorldTarget") && ok;
    ok = components.Register<UIHoverInfo>("UIHoverInfo") && ok;
    ok = components.Register<UIStarholdRewardGoalPanel>("UIStarholdRewardGoalPanel") && ok;
    ok = components.Register<UIStarholdRewardObjective>("UIStarholdRewardObjective") && ok;
    ok = components.Register<UIStarholdRewardItem>("UIStarholdRewardItem") && ok;
    ok = components.Register<UIStarholdRewardForgewrightState>("UIStarholdRewardForgewrightState") && ok;
    // A commander's progression: the skill summary, its discipline blocks and the experience gauge.
    ok = components.Register<UIStarholdForgewrightSkillTreeResume>("UIStarholdForgewrightSkillTreeResume") && ok;
    ok = components.Register<UIStarholdForgewrightSkillTreeBranchResume>("UIStarholdForgewrightSkillTreeBranchResume") && ok;
    ok = components.Register<UIStarholdForgewrightXPGauge>("UIStarholdForgewrightXPGauge") && ok;
    // The developers' view of a tree asset and its node views.
    ok = components.Register<UISkillTree>("UISkillTree") && ok;
    // These are the views; the data classes SkillTree, SkillTreeNodeSkill and
    // SkillTreeNodeEquipment are registered in Register without the UI prefix. A new node kind
    // would need an entry on both sides to be stored and shown with a view of its own.
    ok = components.Register<UISkillTreeNodeSkill>("UISkillTreeNodeSkill") && ok;
    ok = components.Register<UISkillTreeNodeEquipment>("UISkillTreeNodeEquipment") && ok;
    // (report block)
    ok = components.Register<UIReportBug>("UIReportBug") && ok;
    // The third class that lists its own button bindings, after the shop window and the canticle
    // selection window. A change to the bug report's buttons is made in UIReportBug and needs no
    // edit here.
    UIReportBug::RegisterSceneCalls();
    ok = components.Register<UIVersionNumber>("UIVersionNumber") && ok;
    ok = components.Register<UIWatermark>("UIWatermark") && ok;
    // (unlock window block)
    ok = components.Register<UIStarholdDeployAttribute>("UIStarholdDeployAttribute") && ok;
    // StarholdCamera and UIStarholdCamera are different classes; the UI one is registered much
    // higher up. Adding or dropping the prefix in a scene picks the other component.
    ok = components.Register<StarholdCamera>("StarholdCamera") && ok;
    ok = components.Register<StarholdShipCamera>("StarholdShipCamera") && ok;
    ok = components.Register<StarholdShipFlight>("StarholdShipFlight") && ok;
    ok = components.Register<StarholdLumivell>("StarholdLumivell") && ok;
    ok = components.Register<StarholdLumivellScreen>("StarholdLumivellScreen") && ok;
    ok = components.Register<StarholdEntityPreviewer>("StarholdEntityPreviewer") && ok;
    ok = components.Register<UIStarholdDeployEntityPreview>("UIStarholdDeployEntityPreview") && ok;
    ok = components.Register<UIStarholdDeployEntityPreviewStats>("UIStarholdDeployEntityPreviewStats") && ok;
    ok = components.Register<UIStarholdDeployPreviewEntityInfo>("UIStarholdDeployPreviewEntityInfo") && ok;
    ok = components.Register<UIStarholdDeployEntitySelector>("UIStarholdDeployEntitySelector") && ok;
    // The selector's item comes in two classes, this one and the SimpleText one on the next line.
    // Both are registered, so a scene can use either by its full name.
    ok = components.Register<UIStarholdDeployEntitySelectorItem>("UIStarholdDeployEntitySelectorItem") && ok;
    ok = components.Register<UIStarholdDeployEntitySelectorItemSimpleText>("UIStarholdDeployEntitySelectorItemSimpleText") && ok;
    ok = components.Register<UIStarholdDeployEntitySlot>("UIStarholdDeployEntitySlot") && ok;
    ok = components.Register<UIStarholdDeployForgewrightSlot>("UIStarholdDeployForgewrightSlot") && ok;
    ok = components.Register<UIStarholdDeployTroopSelect>("UIStarholdDeployTroopSelect") && ok;
    // Button bindings made by Clickable and RegisterSceneCalls are outside this result. A button
    // that does nothing although true was returned has to be traced through those calls, by
    // comparing their class and method text with what the scene uses.
    return ok;
}

} // namespace Cindral::Hub
