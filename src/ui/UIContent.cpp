/*
 * Hands the game's interface classes to two engine registries under string names. Register fills
 * the content registry with data types such as picture banks and button configs, after letting the
 * contexts module add its own. RegisterComponents fills the component registry with the windows,
 * HUD elements, buttons and small widgets, and binds some of their methods by name through
 * Clickable. Neither function uses anything but its registry argument and a local success flag,
 * and neither calls the other, so the caller has to run both and look at both results. Each
 * attempts its whole list even after a failure and returns one combined result.
 */
#include "ui/UIContent.h"

#include "ui/UIEndingDialog.h"
#include "ui/UIEndingDialogTimeline.h"
#include "ui/UIEndingMusicTimeline.h"
#include "ui/UIProgressiveFadingText.h"
#include "ui/UIStarholdProgressiveText.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include "ui/SpriteBank.h"
#include "ui/StoryDialog.h"
#include "ui/StoryMessageConfig.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/SceneCallables.h"
#include "ui/hud/HUDContainer.h"
#include "ui/hud/HUDGridHighlightedNodeInLumivell.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDObject.h"
#include "ui/battle/HUDGamepadCursor.h"
#include "ui/hud/HUDCursor.h"
#include "ui/hud/HUDLinesTest.h"
#include "ui/hud/HUDAimTarget.h"
#include "ui/hud/HUDCover.h"
#include "ui/hud/HUDFOVDistance.h"
#include "ui/hud/HUDFOVSkill.h"
#include "ui/hud/HUDReanimate.h"
#include "ui/hud/HUDTacticalPointGain.h"
#include "ui/hud/HUDTacticalPointPreview.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDShape.h"
#include "ui/battle/UIBtnDelay.h"
// (battle screen effects includes)
#include "ui/battle/UILumivellParticles.h"
#include "ui/battle/UIPostFXBattle.h"
#include "ui/battle/UIPostFXHurtVexil.h"
#include "ui/battle/UIPostFXVexils.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UIBtnLumivell.h"
#include "ui/battle/UIBtnReinforcement.h"
#include "ui/contexts/ContextsContent.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIBtn.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIExploBattleDebug.h"
#include "ui/mission/UIExploControl.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UIMouseInfoLine.h"
#include "ui/mission/UISelection.h"
#include "ui/mission/UIText.h"
#include "ui/mission/UITouchMessage.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIContainerCommon2.h"
#include "ui/mission/UIContainerExplo.h"
#include "ui/mission/UIMeta.h"
#include "ui/mission/UIResourceNoctrine.h"
#include "ui/mission/UITransitionFade.h"
#include "ui/mission/UISkillsPassiveContainer.h"
#include "ui/mission/UISkillsPassiveItem.h"
#include "ui/mission/UIVexilAwakening.h"
// (containers, awakening gauge, spirit warning, letterbox)
#include "ui/battle/UIAwakeLevel.h"
#include "ui/battle/UIAwakeLevelPopup.h"
#include "ui/battle/UIAwakeLevelSlot.h"
#include "ui/battle/UIBtnAwakeEffect.h"
#include "ui/battle/UIBgVessant.h"
#include "ui/battle/UIContainerBattle.h"
#include "ui/mission/UICinematic.h"
#include "hub/UIStarholdNav.h"
#include "hub/UIStarholdNavButton.h"
#include "ui/HUDLibrary.h"
#include "ui/buttons/UIButton.h"
#include "ui/buttons/UiButtonConstraintDisableIfNoEquipement.h"
#include "ui/buttons/UiButtonConstraintDisableIfNoSkill.h"
#include "ui/buttons/UiButtonEventHUDTextInfo.h"
#include "ui/buttons/UiButtonConstraintIItemHasCanticle.h"
#include "ui/buttons/UiButtonConstraintItemHasBlueprint.h"
#include "ui/buttons/UiButtonConstraintShipSkillUnlocked.h"
#include "ui/buttons/UiButtonConstraintTroopIsUnlocked.h"
// (pad companions of framework buttons)
#include "ui/buttons/UiButtonGamepadControlButton.h"
#include "ui/buttons/UiButtonGamepadControlOtherButton.h"
#include "ui/buttons/UiButtonGamepadControlCanticlePrevNext.h"
#include "ui/buttons/UiButtonGamepadControlSettingPrevNext.h"
#include "ui/buttons/UiButtonGamepadControlSlider.h"
#include "ui/buttons/UiButtonGamepadControlToggle.h"
#include "ui/buttons/UiButtonConstraintDeploySelectCanticleHasCanticle.h"
#include "ui/buttons/UiButtonConstraintTargetInteractable.h"
#include "ui/buttons/UiButtonConstraintTargetUiButtonNotDisabled.h"
#include "ui/buttons/UiButtonConstraintForgewrightSlotUnlocked.h"
#include "ui/buttons/UiButtonGamepadHide.h"
#include "ui/buttons/UiButtonMobileHide.h"
#include "ui/buttons/UiButtonMouseHide.h"
#include "ui/buttons/UiButtonMouseDontRaycastTarget.h"
#include "ui/buttons/UiButtonMobileGameObjectHide.h"
#include "ui/buttons/UiButtonConsoleHide.h"
#include "ui/buttons/UiButtonConsoleShow.h"
#include "ui/buttons/UiButtonConsoleGameObjectHide.h"
#include "ui/buttons/UiButtonEffectFmod.h"
#include "ui/buttons/UiButtonEventFmodPlayOneShot.h"
#include "ui/buttons/UiButtonGamepadScrollbar.h"
#include "ui/buttons/UiButtonGamepadScrollbarCanticle.h"
#include "ui/buttons/UiButtonGamepadScrollbarLogs.h"
#include "ui/buttons/UiButtonGamepadScrollbarSkills.h"
#include "ui/buttons/UiButtonGamepadScrollbarStorage.h"
#include "ui/buttons/UiButtonGamepadSimulatePointer.h"
#include "ui/buttons/UiButtonGamepadSimulatePointerRelative.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"
#include "ui/battle/UIBtnSkill.h"
#include "ui/battle/UIBtnSkillBase.h"
#include "ui/battle/UIBtnSkillReload.h"
#include "ui/mission/UISkillButton.h"
#include "ui/mission/UIHud.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDEntityName.h"
#include "ui/hud/HUDBuff.h"
#include "ui/hud/HUDBuffList.h"
#include "ui/hud/HUDBuffIcon.h"
#include "ui/hud/HUDBuffIconShield.h"
#include "ui/hud/WorldBuffAcid.h"
#include "ui/hud/WorldBuffBerserk.h"
#include "ui/hud/WorldBuffBurn.h"
#include "ui/hud/WorldBuffImmobilize.h"
#include "ui/hud/WorldBuffGlimmartMark.h"
#include "ui/hud/WorldBuffAggro.h"
#include "ui/hud/WorldBuffShield.h"
#include "ui/hud/WorldBuffMorvaneInfiltratorStealth.h"
#include "ui/hud/HUDRaggantBleedingTarget.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/hud/HUDSelectable.h"
#include "ui/hud/HUDSelectableOrbdrone.h"
#include "ui/hud/HUDWarning.h"
#include "ui/hud/HUDOpportunity.h"
#include "ui/hud/HUDTacticalPointBar.h"
#include "ui/hud/HUDTacticalPointCost.h"
#include "ui/hud/HUDMoveOpportunity.h"
#include "ui/hud/HUDMoveValidation.h"
#include "ui/hud/HUDTileGlitches.h"
#include "ui/hud/HUDTileGlitch.h"
#include "ui/hud/HUDUsable.h"
#include "ui/hud/HUDText.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIScaler.h"
#include "ui/UIKeyBindingItem.h"
#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowSoundtrack.h"
#include "ui/UIWindowSoundtrackMusic.h"
#include "ui/UIWindowContainer.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowDifficultySettings.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIScrollRectFollowSelection.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowLoadGameItem.h"
#include "ui/UIWindowLoadGameItemEmpty.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSaveGameItem.h"
#include "ui/UIWindowSaveGameItemEmpty.h"
#include "ui/UIWindowSaveGameItemNew.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowNewGameExtraSettings.h"
#include "ui/UIWindowNewGameExtraSettingsOption.h"
#include "ui/UIWindowSaveInProgress.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/UIWindowWarning.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/ControllerHelper.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/buttons/UIStateButtonGameObjectActivationEffect.h"
#include "ui/buttons/UIStateButtonGraphicAlphaEffect.h"
#include "ui/buttons/UIStateButtonGraphicColorEffect.h"
#include "ui/buttons/UIStateButtonGraphicColorInvert.h"
#include "ui/buttons/UIStateButtonGraphicPortrait.h"
#include "ui/buttons/UIStateButtonImageColorEffect.h"
#include "ui/buttons/UIStateButtonSound.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffect.h"
#include "ui/buttons/UIStateButtonSpriteSwapEffectConfig.h"
#include "ui/buttons/UIStateButtonTextColorEffect.h"
#include "ui/buttons/UIFullButton.h"
#include "ui/buttons/UIFullButtonAutoConfig.h"
#include "ui/buttons/UIFullButtonConfig.h"
#include "ui/buttons/UIIconButton.h"
#include "ui/buttons/UIStateButtonPressedGamepad.h"
#include "ui/buttons/UITab.h"
#include "ui/buttons/UITextButton.h"
// Panels, fades, small UI helpers and the legend's companions.
#include "ui/UIFadeEffect.h"
#include "ui/UIImageColorColor.h"
#include "ui/UINumberedIcon.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelActiveEffect.h"
#include "ui/UIPanelPopEffect.h"
#include "ui/UIPanelScaleEffect.h"
#include "ui/UIParallax.h"
#include "ui/input/ConstraintGamepadAndContext.h"
// The skill bar and its buttons (bar block).
#include "ui/battle/UISkillsDungeon.h"
#include "ui/battle/UIWeapon.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UIBuffInfo.h"
// The turn-order bar, its slots and the turn banner (turn order block).
#include "ui/battle/UITurn.h"
#include "ui/mission/UIBattleDefeat.h"
#include "ui/mission/UIBattleVictory.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/battle/UITurnEntityInfo.h"
// The party portraits, the unit statistics panel, the exploration party bar and the canticle
// panels (party block).
#include "ui/battle/UIBtnCharacter.h"
#include "ui/battle/UICanticleActive.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICanticleBattle.h"
#include "ui/battle/UICanticlesBtnChoose.h"
#include "ui/battle/UICanticlesBtnToggleVisibility.h"
#include "ui/battle/UICharacs.h"
#include "ui/battle/UICharac.h"
#include "ui/battle/UILife.h"
#include "ui/battle/UIVessant.h"
#include "ui/battle/UICharacters.h"
#include "ui/mission/UIExploDeploy.h"
// The cognition gauges and their points (gauge block).
#include "ui/UIPrefabContainer.h"
// (small widgets: containers, popups, drag and drop, shortcuts, relays)
#include "ui/FixScrollRect.h"
#include "ui/UIButtonKeyboard.h"
#include "ui/UIDrag.h"
#include "ui/UIDraggable.h"
#include "ui/UIDraggableCopy.h"
#include "ui/UIDroppable.h"
#include "ui/UIDropdown.h"
#include "ui/UIFixedItemContainer.h"
#include "ui/UIHorizontalPopup.h"
#include "ui/UIPointerEvent.h"
#include "ui/UIPrefabItemContainer.h"
#include "ui/UIVerticalPopup.h"
#include "ui/battle/UICognitionGaugeBattle.h"
#include "ui/battle/UICognitionGaugeExplo.h"
#include "ui/battle/UICognitionItem.h"
// The exploration event dialogs and their choice buttons (event dialog block).
#include "ui/mission/UIExploEventActionGlyph.h"
#include "ui/mission/UIExploEventActionRewardIcon.h"
#include "ui/mission/UIExploEventActionText.h"
#include "ui/mission/UIExploEventActionTextEnd.h"
#include "ui/mission/UIExploEventCancel.h"
#include "ui/mission/UIExploEventEnd.h"
// The reward item (reward block).
#include "ui/mission/UIParticleReceiver.h"
#include "ui/mission/UIPostFX.h"
#include "ui/mission/UIReward.h"
// The hub's pause menu (hub pause block).
#include "ui/UIWindowMenuPause.h"
// The story message (story message block).
#include "ui/UIStoryMessage.h"
#include "ui/StoryManager.h"
#include "ui/UITutoStoryBtnNext.h"
#include "ui/UITutoStoryManager.h"
// The controller legend's button hook (legend hook block).
#include "ui/UiButtonControllerHelperUpdate.h"
// The event marks of the map (event dialogs).
#include "ui/hud/HUDDungeonEventTrigger.h"
// The event previews of the current room.
#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"

// The error lines, objectives, mission and objective banners and the exploration bar's widgets
// (messages and objectives block).
#include "ui/battle/UIObjective.h"
#include "ui/battle/UIObjectiveStart.h"
#include "ui/battle/UIObjectives.h"
#include "ui/mission/UIErrorMessage.h"
#include "ui/mission/UIErrorMessageMiddle.h"
#include "ui/mission/UIExploCanticle.h"
#include "ui/mission/UIExploInitiative.h"
#include "ui/mission/UIExploMissionStart.h"
#include "ui/mission/UIExploTeamIndicator.h"

// The skill tooltip (skill tooltip block).
#include "ui/UISkillInfoBase.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/UISkillInfoStat.h"
#include "ui/UISkillInfoStatUse.h"

namespace Cindral::Dungeon::UI {

using ::Cindral::UI::Clickable;

// The result starts as whatever the contexts module returns, and five further types are folded
// into it. A false start does not end the function. If the contexts fail and the five types
// succeed, each step computes true && false, so the five are still registered and the caller still
// receives false.
bool UIContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    // Every screen's and input situation's context
    bool ok = ::Cindral::Contexts::ContextsContent::Register(registry);
    // Story and mission libraries: dialogs and picture banks
    ok = registry.RegisterType<::Cindral::UI::StoryDialog>("StoryDialog") && ok;
    // The call stands to the left of && on purpose. C++ evaluates the left operand first and skips
    // the right one when the left is false, so writing ok && registry.RegisterType(...) would stop
    // registering at the first failure. Keep this order in any line added to either function.
    ok = registry.RegisterType<::Cindral::UI::StoryMessageConfig>("StoryMessageConfig") && ok;
    // The leading ::Cindral::UI is required. This code sits in Cindral::Dungeon::UI, so a bare
    // UI:: finds the Dungeon one first, and Cindral::UI is not an enclosing namespace that
    // unqualified lookup would search.
    ok = registry.RegisterType<::Cindral::UI::SpriteBank>("SpriteBank") && ok;
    // State buttons: shared sprite sets of buttons
    ok = registry.RegisterType<UIStateButtonSpriteSwapEffectConfig>("UIStateButtonSpriteSwapEffectConfig") && ok;
    // Only the config goes to the content registry. The button class UIFullButton is handed over
    // in RegisterComponents, just as UIStateButtonSpriteSwapEffect is for the sprite swap config
    // above. The two halves report through separate return values, so one can succeed while the
    // other fails.
    ok = registry.RegisterType<UIFullButtonConfig>("UIFullButtonConfig") && ok;
    // A false result says that at least one step failed, not which one. Nothing is undone here
    // either: types accepted before or after the failing one are left in the registry.
    return ok;
}

// Works as one long run of independent registrations. Each statement registers a class under a
// literal name and folds the answer into ok, which can go from true to false but never back. If
// UIWindowInfo were refused, ok would turn false there, UIWindowWarning and everything below it
// would still be registered, and the function would return false. No statement reads the result of
// an earlier one except through ok.
bool UIContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    // This statement declares ok, which is why it alone lacks the trailing && ok. A registration
    // placed above it would have to take over the declaration, and this line would then need the
    // && ok, or the earlier result would be lost.
    bool ok = components.Register<UIWindowManager>("UIWindowManager");
    // Typewriters and fading texts
    ok = components.Register<UIStarholdProgressiveTextMeshPro>("UIStarholdProgressiveTextMeshPro") && ok;
    // This name is the beginning of the one registered just above. Dropping the MeshPro ending
    // from that name therefore gives another registered component, not an unknown one, so a
    // shortened name can go unnoticed.
    ok = components.Register<UIStarholdProgressiveText>("UIStarholdProgressiveText") && ok;
    ok = components.Register<UIProgressiveFadingText>("UIProgressiveFadingText") && ok;
    // The endings' text panel and its cues
    ok = components.Register<UIEndingDialog>("UIEndingDialog") && ok;
    ok = components.Register<UIEndingDialogTimeline>("UIEndingDialogTimeline") && ok;
    // The timeline classes are registered as components like the dialog itself, each under its own
    // name. Registering UIEndingDialog does not bring them along.
    ok = components.Register<UIEndingMusicTimeline>("UIEndingMusicTimeline") && ok;
    ok = components.Register<UIWindowContainer>("UIWindowContainer") && ok;
    ok = components.Register<UIWindowInfo>("UIWindowInfo") && ok;
    ok = components.Register<UIWindowWarning>("UIWindowWarning") && ok;
    ok = components.Register<UIWindowSaveInProgress>("UIWindowSaveInProgress") && ok;
    ok = components.Register<UIWindowNewGame>("UIWindowNewGame") && ok;
    ok = components.Register<UIWindowNewGameExtraSettings>("UIWindowNewGameExtraSettings") && ok;
    // The option row has its own entry beside the window that shares its prefix. A class that is
    // used as a part of another still needs its own line here to be known by name.
    ok = components.Register<UIWindowNewGameExtraSettingsOption>("UIWindowNewGameExtraSettingsOption") && ok;
    ok = components.Register<UIWindowDifficultySettings>("UIWindowDifficultySettings") && ok;
    ok = components.Register<UIWindowLoadGame>("UIWindowLoadGame") && ok;
    ok = components.Register<UIWindowLoadGameItem>("UIWindowLoadGameItem") && ok;
    // The empty slot is a class of its own and not a mode of UIWindowLoadGameItem, so the filled
    // and the empty entry are registered separately.
    ok = components.Register<UIWindowLoadGameItemEmpty>("UIWindowLoadGameItemEmpty") && ok;
    ok = components.Register<UIWindowSaveGame>("UIWindowSaveGame") && ok;
    ok = components.Register<UIWindowSaveGameItem>("UIWindowSaveGameItem") && ok;
    ok = components.Register<UIWindowSaveGameItemEmpty>("UIWindowSaveGameItemEmpty") && ok;
    // The save side has three item classes and the load side two: there is no
    // UIWindowLoadGameItemNew in this list. Do not derive a load name from a save name by pattern.
    ok = components.Register<UIWindowSaveGameItemNew>("UIWindowSaveGameItemNew") && ok;
    ok = components.Register<UIScrollRectFollowSelection>("UIScrollRectFollowSelection") && ok;
    ok = components.Register<UIWindowSettingsConsole>("UIWindowSettingsConsole") && ok;
    // The general and the console settings windows are two entries, and both are registered
    // whatever the platform. No condition in this function chooses between them, so that choice
    // has to be made by whoever uses the names.
    ok = components.Register<UIWindowSettings>("UIWindowSettings") && ok;
    ok = components.Register<UIWindowCredits>("UIWindowCredits") && ok;
    ok = components.Register<UIWindowArtbook>("UIWindowArtbook") && ok;
    ok = components.Register<UIKeyBindingItem>("UIKeyBindingItem") && ok;
    ok = components.Register<UIWindowSoundtrack>("UIWindowSoundtrack") && ok;
    ok = components.Register<UIWindowSoundtrackMusic>("UIWindowSoundtrackMusic") && ok;
    // Unit control layer: the mission's pause window
    ok = components.Register<UIWindowMenuPauseDungeon>("UIWindowMenuPauseDungeon") && ok;
    // The header lies under ui/input, yet the class is named without a qualifier, so it is visible
    // from this namespace or one that encloses it. The folder of a header is no guide to the
    // namespace to write here.
    ok = components.Register<ControllerManager>("ControllerManager") && ok;
    // The mission interface's root and its screens.
    ok = components.Register<UIManager>("UIManager") && ok;
    ok = components.Register<UIMeta>("UIMeta") && ok;
    // Registered names are literals, so renaming a class with a refactoring tool changes the
    // template argument and leaves the string as it was. The code still compiles and the old name
    // stays in the registry. Decide deliberately whether the string should follow, since any data
    // that uses the old name depends on it.
    ok = components.Register<UIResourceNoctrine>("UIResourceNoctrine") && ok;
    ok = components.Register<UIContainerCommon>("UIContainerCommon") && ok;
    ok = components.Register<UIContainerCommon2>("UIContainerCommon2") && ok;
    // The three containers here do not include the battle one, which is registered much further
    // down with the awakening gauge. Search for the class name before adding an entry, because
    // related classes are not always next to each other.
    ok = components.Register<UIContainerExplo>("UIContainerExplo") && ok;
    ok = components.Register<UITransitionFade>("UITransitionFade") && ok;
    // Panels the contexts reach: the event dialog, the delay button, the hub's navigation bar
    ok = components.Register<UIExploEvent>("UIExploEvent") && ok;
    ok = components.Register<UIBtnDelay>("UIBtnDelay") && ok;
    // The namespace is written for the compiler only; the registered name is the bare class name.
    // Two classes with the same name in different namespaces would therefore ask for the same
    // string, and one of them would need a different name.
    ok = components.Register<::Cindral::Hub::UIStarholdNav>("UIStarholdNav") && ok;
    ok = components.Register<::Cindral::Hub::UIStarholdNavButton>("UIStarholdNavButton") && ok;
    ok = components.Register<ControllerHelper>("ControllerHelper") && ok;
    ok = components.Register<UIBtnEquipmentWeapon>("UIBtnEquipmentWeapon") && ok;
    // Button constraints on the game's items: troops, blueprints, ship skills, canticles, equipment.
    ok = components.Register<Brasswick::UI::UiButtonConstraintDisableIfNoEquipement>("UiButtonConstraintDisableIfNoEquipement") && ok;
    ok = components.Register<Brasswick::UI::UiButtonConstraintDisableIfNoSkill>("UiButtonConstraintDisableIfNoSkill") && ok;
    ok = components.Register<Brasswick::UI::UiButtonConstraintIItemHasCanticle>("UiButtonConstraintIItemHasCanticle") && ok;
    ok = components.Register<Brasswick::UI::UiButtonConstraintItemHasBlueprint>("UiButtonConstraintItemHasBlueprint") && ok;
    ok = components.Register<Brasswick::UI::UiButtonConstraintShipSkillUnlocked>("UiButtonConstraintShipSkillUnlocked") && ok;
    // The last entry of this group that is qualified with Brasswick::UI. The UiButton classes that
    // follow are written without a qualifier although they share the prefix, so the prefix does
    // not tell which namespace a button companion belongs to.
    ok = components.Register<Brasswick::UI::UiButtonConstraintTroopIsUnlocked>("UiButtonConstraintTroopIsUnlocked") && ok;
    // (pad companions of framework buttons)
    ok = components.Register<UiButtonGamepadControlButton>("UiButtonGamepadControlButton") && ok;
    // The pad companions are registered one by one for each kind of control, and the name carries
    // the kind: button, other button, previous and next, slider, toggle. A new kind needs its own
    // class, include and line.
    ok = components.Register<UiButtonGamepadControlOtherButton>("UiButtonGamepadControlOtherButton") && ok;
    ok = components.Register<UiButtonGamepadControlCanticlePrevNext>("UiButtonGamepadControlCanticlePrevNext") && ok;
    ok = components.Register<UiButtonGamepadControlSettingPrevNext>("UiButtonGamepadControlSettingPrevNext") && ok;
    ok = components.Register<UiButtonGamepadControlSlider>("UiButtonGamepadControlSlider") && ok;
    ok = components.Register<UiButtonGamepadControlToggle>("UiButtonGamepadControlToggle") && ok;
    // Constraints appear in this group as well as in the one above. These are written without
    // Brasswick::UI, so moving a line between the groups must not change its qualification.
    ok = components.Register<UiButtonConstraintDeploySelectCanticleHasCanticle>("UiButtonConstraintDeploySelectCanticleHasCanticle") && ok;
    ok = components.Register<UiButtonConstraintTargetInteractable>("UiButtonConstraintTargetInteractable") && ok;
    ok = components.Register<UiButtonConstraintTargetUiButtonNotDisabled>("UiButtonConstraintTargetUiButtonNotDisabled") && ok;
    ok = components.Register<UiButtonConstraintForgewrightSlotUnlocked>("UiButtonConstraintForgewrightSlotUnlocked") && ok;
    ok = components.Register<UiButtonGamepadHide>("UiButtonGamepadHide") && ok;
    ok = components.Register<UiButtonMobileHide>("UiButtonMobileHide") && ok;
    ok = components.Register<UiButtonMouseHide>("UiButtonMouseHide") && ok;
    ok = components.Register<UiButtonMouseDontRaycastTarget>("UiButtonMouseDontRaycastTarget") && ok;
    // UiButtonMobileHide and UiButtonMobileGameObjectHide are different components with similar
    // names. The platform families are not symmetric either: mobile and console have both forms,
    // console alone also has a Show, and mouse has DontRaycastTarget in place of a GameObjectHide.
    // Check the list before relying on a counterpart.
    ok = components.Register<UiButtonMobileGameObjectHide>("UiButtonMobileGameObjectHide") && ok;
    ok = components.Register<UiButtonConsoleHide>("UiButtonConsoleHide") && ok;
    ok = components.Register<UiButtonConsoleShow>("UiButtonConsoleShow") && ok;
    ok = components.Register<UiButtonConsoleGameObjectHide>("UiButtonConsoleGameObjectHide") && ok;
    ok = components.Register<UiButtonEffectFmod>("UiButtonEffectFmod") && ok;
    ok = components.Register<UiButtonEventFmodPlayOneShot>("UiButtonEventFmodPlayOneShot") && ok;
    // Registers the button event only. The floating text class HUDTextInfo, whose name it
    // contains, has its own entry far below among the marks over the units.
    ok = components.Register<UiButtonEventHUDTextInfo>("UiButtonEventHUDTextInfo") && ok;
    ok = components.Register<UiButtonGamepadScrollbar>("UiButtonGamepadScrollbar") && ok;
    // The plain scrollbar and its canticle, logs, skills and storage variants each have their own
    // name. Nothing here falls back from a variant to the plain one, so leaving out a line leaves
    // that one name unregistered.
    ok = components.Register<UiButtonGamepadScrollbarCanticle>("UiButtonGamepadScrollbarCanticle") && ok;
    ok = components.Register<UiButtonGamepadScrollbarLogs>("UiButtonGamepadScrollbarLogs") && ok;
    ok = components.Register<UiButtonGamepadScrollbarSkills>("UiButtonGamepadScrollbarSkills") && ok;
    ok = components.Register<UiButtonGamepadScrollbarStorage>("UiButtonGamepadScrollbarStorage") && ok;
    ok = components.Register<UiButtonGamepadSimulatePointer>("UiButtonGamepadSimulatePointer") && ok;
    // Another pair in which one name begins with the other: without the Relative ending, the
    // string names the component registered just before.
    ok = components.Register<UiButtonGamepadSimulatePointerRelative>("UiButtonGamepadSimulatePointerRelative") && ok;
    // Despite the Library in its name, this class goes to the component registry, unlike the story
    // and picture data that Register passes to the content registry. It also comes from a third
    // namespace, Brasswick::Libraries.
    ok = components.Register<Brasswick::Libraries::HUDLibrary>("HUDLibrary") && ok;
    // Screen-space anchors over world points and the layers that hold them.
    ok = components.Register<UIHud>("UIHud") && ok;
    ok = components.Register<UIPostFX>("UIPostFX") && ok;
    // Not to be confused with HUDContainer, registered a few lines below. One header is under
    // ui/mission and the other under ui/hud, and the two strings differ only by the UI prefix and
    // the case of HUD.
    ok = components.Register<UIHudContainer>("UIHudContainer") && ok;
    ok = components.Register<UIScaler>("UIScaler") && ok;
    // The world HUD: its manager, the element containers of anchored templates, the grid
    // highlights and the named world objects and shapes.
    ok = components.Register<HUDContainer>("HUDContainer") && ok;
    ok = components.Register<HUDManager>("HUDManager") && ok;
    ok = components.Register<HUDGridRadiusNode>("HUDGridRadiusNode") && ok;
    ok = components.Register<HUDGridHighlightedNodeInLumivell>("HUDGridHighlightedNodeInLumivell") && ok;
    // No header named after this class or the next is included above, so both declarations arrive
    // through other headers, while the HUDGrid classes have headers of their own name. Removing an
    // include that looks unneeded can therefore break these two lines.
    ok = components.Register<HUDRadiusNode>("HUDRadiusNode") && ok;
    ok = components.Register<HUDHighlightedNodeInLumivell>("HUDHighlightedNodeInLumivell") && ok;
    ok = components.Register<HUDObject>("HUDObject") && ok;
    ok = components.Register<HUDShape>("HUDShape") && ok;
    ok = components.Register<HUDLine>("HUDLine") && ok;
    ok = components.Register<HUDCursor>("HUDCursor") && ok;
    // The gamepad cursor's header is under ui/battle while HUDCursor's is under ui/hud. Both are
    // registered side by side, and no condition here looks at which input device is in use.
    ok = components.Register<HUDGamepadCursor>("HUDGamepadCursor") && ok;
    // No preprocessor condition surrounds this line, so the class is registered in every build
    // that runs this function. The same holds for UIExploBattleDebug further down.
    ok = components.Register<HUDLinesTest>("HUDLinesTest") && ok;
    // The aim line, cover icons, line-of-sight and distance, revive countdown and point gain.
    ok = components.Register<HUDAimTarget>("HUDAimTarget") && ok;
    ok = components.Register<HUDCover>("HUDCover") && ok;
    ok = components.Register<HUDFOVDistance>("HUDFOVDistance") && ok;
    ok = components.Register<HUDFOVSkill>("HUDFOVSkill") && ok;
    ok = components.Register<HUDReanimate>("HUDReanimate") && ok;
    ok = components.Register<HUDTacticalPointGain>("HUDTacticalPointGain") && ok;
    ok = components.Register<HUDTacticalPointPreview>("HUDTacticalPointPreview") && ok;
    // HUDLine, HUDLines and HUDLinesTest are three classes under three names. Swapping the strings
    // of two of them would still compile, because the compiler does not compare the literal with
    // the template argument.
    ok = components.Register<HUDLines>("HUDLines") && ok;
    // State buttons: the four-state button and the effects that show its state
    ok = components.Register<UIStateButton>("UIStateButton") && ok;
    // The plain state button with a held selection (the mission pause menu's commands).
    ok = components.Register<UIButton>("UIButton") && ok;
    ok = components.Register<UIStateButtonGameObjectActivationEffect>("UIStateButtonGameObjectActivationEffect") && ok;
    ok = components.Register<UIStateButtonGraphicAlphaEffect>("UIStateButtonGraphicAlphaEffect") && ok;
    ok = components.Register<UIStateButtonGraphicColorEffect>("UIStateButtonGraphicColorEffect") && ok;
    ok = components.Register<UIStateButtonGraphicColorInvert>("UIStateButtonGraphicColorInvert") && ok;
    ok = components.Register<UIStateButtonGraphicPortrait>("UIStateButtonGraphicPortrait") && ok;
    ok = components.Register<UIStateButtonImageColorEffect>("UIStateButtonImageColorEffect") && ok;
    ok = components.Register<UIStateButtonTextColorEffect>("UIStateButtonTextColorEffect") && ok;
    // Partner of UIStateButtonSpriteSwapEffectConfig, which Register hands to the content
    // registry. Renaming or removing one of the pair means looking at both functions.
    ok = components.Register<UIStateButtonSpriteSwapEffect>("UIStateButtonSpriteSwapEffect") && ok;
    ok = components.Register<UIStateButtonSound>("UIStateButtonSound") && ok;
    ok = components.Register<UIStateButtonPressedGamepad>("UIStateButtonPressedGamepad") && ok;
    ok = components.Register<UIIconButton>("UIIconButton") && ok;
    ok = components.Register<UITextButton>("UITextButton") && ok;
    ok = components.Register<UIFullButton>("UIFullButton") && ok;
    // The Config ending does not make this a content type: it is registered as a component,
    // whereas UIFullButtonConfig goes through Register. The ending alone does not tell which
    // function a class belongs in.
    ok = components.Register<UIFullButtonAutoConfig>("UIFullButtonAutoConfig") && ok;
    ok = components.Register<UITab>("UITab") && ok;
    // The mission's small widgets: touch buttons, cursor tooltip and hint, mission buttons, the
    // canticle card, the typed label, the drag box and the debug battle button.
    ok = components.Register<UIBtnTouch>("UIBtnTouch") && ok;
    ok = components.Register<UIBtnTouchCamera>("UIBtnTouchCamera") && ok;
    ok = components.Register<UIBtn>("UIBtn") && ok;
    ok = components.Register<UIBtnMenu>("UIBtnMenu") && ok;
    ok = components.Register<UIMouseInfo>("UIMouseInfo") && ok;
    ok = components.Register<UIMouseInfoLine>("UIMouseInfoLine") && ok;
    ok = components.Register<UITouchMessage>("UITouchMessage") && ok;
    ok = components.Register<UICanticleCard>("UICanticleCard") && ok;
    ok = components.Register<UIText>("UIText") && ok;
    ok = components.Register<UISelection>("UISelection") && ok;
    // Registered before its Clickable line below. Throughout this function a class is registered
    // first and its methods are bound afterwards; keep that order when moving lines.
    ok = components.Register<UIExploBattleDebug>("UIExploBattleDebug") && ok;
    // Clickable ties a class name and a method name, both strings, to a member function pointer.
    // It is not given the component registry, and its call is not folded into ok, so the value
    // this function returns speaks for the Register calls alone.
    Clickable<UIBtnTouch>("UIBtnTouch", "BtnCancel", &UIBtnTouch::BtnCancel);
    // The compiler checks that the member function exists and is accessible, but not that either
    // string matches it. A typing error in "BtnValidate" would still compile and bind the method
    // under the wrong name.
    Clickable<UIBtnTouch>("UIBtnTouch", "BtnValidate", &UIBtnTouch::BtnValidate);
    Clickable<UIBtnTouch>("UIBtnTouch", "BtnUse", &UIBtnTouch::BtnUse);
    // The class appears three times in such a line, as template argument, string and pointer
    // qualifier, and the method twice. When copying a line to another class, as from UIBtnTouch to
    // UIBtnTouchCamera, change all five places.
    Clickable<UIBtnTouchCamera>("UIBtnTouchCamera", "BtnPrevious", &UIBtnTouchCamera::BtnPrevious);
    Clickable<UIBtnTouchCamera>("UIBtnTouchCamera", "BtnNext", &UIBtnTouchCamera::BtnNext);
    // Several classes bind a method called OnClick, so the method name alone does not identify a
    // handler. The class string is what tells these bindings apart.
    Clickable<UIExploBattleDebug>("UIExploBattleDebug", "OnClick", &UIExploBattleDebug::OnClick);
    // Over the units: floating texts, life bars, names, buff icons and world buff objects.
    ok = components.Register<HUDTextInfo>("HUDTextInfo") && ok;
    ok = components.Register<HUDEntityLife>("HUDEntityLife") && ok;
    ok = components.Register<HUDEntityName>("HUDEntityName") && ok;
    ok = components.Register<HUDBuff>("HUDBuff") && ok;
    ok = components.Register<HUDBuffList>("HUDBuffList") && ok;
    ok = components.Register<HUDBuffIcon>("HUDBuffIcon") && ok;
    // A shield has two classes in this group, this icon and WorldBuffShield. The HUDBuff names and
    // the WorldBuff names are separate families, and an entry in one does not supply the other.
    ok = components.Register<HUDBuffIconShield>("HUDBuffIconShield") && ok;
    ok = components.Register<WorldBuffAcid>("WorldBuffAcid") && ok;
    ok = components.Register<WorldBuffBerserk>("WorldBuffBerserk") && ok;
    ok = components.Register<WorldBuffBurn>("WorldBuffBurn") && ok;
    ok = components.Register<WorldBuffImmobilize>("WorldBuffImmobilize") && ok;
    ok = components.Register<WorldBuffGlimmartMark>("WorldBuffGlimmartMark") && ok;
    ok = components.Register<WorldBuffAggro>("WorldBuffAggro") && ok;
    ok = components.Register<WorldBuffShield>("WorldBuffShield") && ok;
    // The string has to be kept in full, faction and unit name included, because no shorter name
    // for this class is registered here.
    ok = components.Register<WorldBuffMorvaneInfiltratorStealth>("WorldBuffMorvaneInfiltratorStealth") && ok;
    ok = components.Register<HUDRaggantBleedingTarget>("HUDRaggantBleedingTarget") && ok;
    // Unit and board marks of the battle.
    ok = components.Register<HUDHoverable>("HUDHoverable") && ok;
    ok = components.Register<HUDSelectable>("HUDSelectable") && ok;
    ok = components.Register<HUDSelectableOrbdrone>("HUDSelectableOrbdrone") && ok;
    ok = components.Register<HUDWarning>("HUDWarning") && ok;
    ok = components.Register<HUDOpportunity>("HUDOpportunity") && ok;
    ok = components.Register<HUDTacticalPointBar>("HUDTacticalPointBar") && ok;
    ok = components.Register<HUDTacticalPointCost>("HUDTacticalPointCost") && ok;
    ok = components.Register<HUDMoveOpportunity>("HUDMoveOpportunity") && ok;
    ok = components.Register<HUDMoveValidation>("HUDMoveValidation") && ok;
    ok = components.Register<HUDTileGlitches>("HUDTileGlitches") && ok;
    ok = components.Register<HUDNodeVexilPropsScan>("HUDNodeVexilPropsScan") && ok;
    // Bound right after the class is registered, in the middle of the run of marks. The line
    // leaves ok untouched, so the chain carries on below with the result of the last Register
    // call.
    Clickable<HUDNodeVexilPropsScan>("HUDNodeVexilPropsScan", "OnClick", &HUDNodeVexilPropsScan::OnClick);
    // Differs from HUDTileGlitches, three lines up, only in its ending. Plural and singular pairs
    // recur below with UICharacs and UICharac, UIObjectives and UIObjective, and
    // UIExploEventsPreview and UIExploEventPreview. Take care that each string sits with its own
    // class.
    ok = components.Register<HUDTileGlitch>("HUDTileGlitch") && ok;
    ok = components.Register<HUDUsable>("HUDUsable") && ok;
    ok = components.Register<HUDText>("HUDText") && ok;
    // Panels and their effects, fades and small UI helpers; the controller legend's companions.
    ok = components.Register<UIPanel>("UIPanel") && ok;
    ok = components.Register<UIPanelActiveEffect>("UIPanelActiveEffect") && ok;
    ok = components.Register<UIPanelPopEffect>("UIPanelPopEffect") && ok;
    ok = components.Register<UIPanelScaleEffect>("UIPanelScaleEffect") && ok;
    ok = components.Register<UIFadeEffect>("UIFadeEffect") && ok;
    ok = components.Register<UINumberedIcon>("UINumberedIcon") && ok;
    ok = components.Register<UIImageColorColor>("UIImageColorColor") && ok;
    ok = components.Register<UIParallax>("UIParallax") && ok;
    // One of the few names without a UI, Ui or HUD prefix. It is registered exactly as it is
    // written, so a search for UI-prefixed names will miss it.
    ok = components.Register<ConstraintGamepadAndContext>("ConstraintGamepadAndContext") && ok;
    // The skill button face and the passive list.
    // (face block)
    ok = components.Register<UISkillButton>("UISkillButton") && ok;
    ok = components.Register<UIBtnSkill>("UIBtnSkill") && ok;
    // The Base ending does not keep this class out of the registry: it is registered under its own
    // name like UIBtnSkill. UISkillInfoBase, in the tooltip group, is treated the same way.
    ok = components.Register<UIBtnSkillBase>("UIBtnSkillBase") && ok;
    ok = components.Register<UIBtnSkillReload>("UIBtnSkillReload") && ok;
    // (passive block)
    ok = components.Register<UISkillsPassiveContainer>("UISkillsPassiveContainer") && ok;
    ok = components.Register<UISkillsPassiveItem>("UISkillsPassiveItem") && ok;
    // The control bars and the turn buttons.
    // (bars block)
    ok = components.Register<UIControl>("UIControl") && ok;
    ok = components.Register<UIExploControl>("UIExploControl") && ok;
    ok = components.Register<UIBattleDeploy>("UIBattleDeploy") && ok;
    // The panel that opens the canticles is registered with the control bars, while the canticle
    // panels themselves come later with the party portraits.
    ok = components.Register<UICanticleOpen>("UICanticleOpen") && ok;
    ok = components.Register<UIBtnEndTurn>("UIBtnEndTurn") && ok;
    ok = components.Register<UIBtnLumivell>("UIBtnLumivell") && ok;
    ok = components.Register<UIBtnReinforcement>("UIBtnReinforcement") && ok;
    // The skill bar and its buttons.
    // (bar block)
    ok = components.Register<UISkillsDungeon>("UISkillsDungeon") && ok;
    ok = components.Register<UIWeapon>("UIWeapon") && ok;
    ok = components.Register<UIBuffInfoContainer>("UIBuffInfoContainer") && ok;
    ok = components.Register<UIBuffInfo>("UIBuffInfo") && ok;
    // The turn-order bar and the turn banner.
    // (turn order block)
    ok = components.Register<UITurnEntities>("UITurnEntities") && ok;
    // The single entry's class is registered apart from the bar UITurnEntities, so the bar's line
    // alone does not make it known by name.
    ok = components.Register<UITurnEntityInfo>("UITurnEntityInfo") && ok;
    ok = components.Register<UITurn>("UITurn") && ok;
    ok = components.Register<UIBattleVictory>("UIBattleVictory") && ok;
    ok = components.Register<UIBattleDefeat>("UIBattleDefeat") && ok;
    // The battle's screen effects: the transition, the enemy overlay, the enemy hurt flash and
    // the data-net particles in front of the battle camera.
    ok = components.Register<UIPostFXBattle>("UIPostFXBattle") && ok;
    // The battle effects are grouped here, but plain UIPostFX is registered much earlier, beside
    // UIHud. A change to the whole UIPostFX family has to cover both places.
    ok = components.Register<UIPostFXVexils>("UIPostFXVexils") && ok;
    ok = components.Register<UIPostFXHurtVexil>("UIPostFXHurtVexil") && ok;
    ok = components.Register<UILumivellParticles>("UILumivellParticles") && ok;
    // The party portraits, statistics, exploration party bar and canticle panels.
    // (party block)
    ok = components.Register<UICharacters>("UICharacters") && ok;
    ok = components.Register<UIBtnCharacter>("UIBtnCharacter") && ok;
    ok = components.Register<UICharacs>("UICharacs") && ok;
    ok = components.Register<UICharac>("UICharac") && ok;
    ok = components.Register<UILife>("UILife") && ok;
    // The exploration deployment class belongs to this group, while UIBattleDeploy is registered
    // with the control bars and its node button in a group of its own further down.
    ok = components.Register<UIExploDeploy>("UIExploDeploy") && ok;
    ok = components.Register<UICanticles>("UICanticles") && ok;
    ok = components.Register<UICanticleActive>("UICanticleActive") && ok;
    ok = components.Register<UICanticleBattle>("UICanticleBattle") && ok;
    ok = components.Register<UICanticlesBtnChoose>("UICanticlesBtnChoose") && ok;
    ok = components.Register<UICanticlesBtnToggleVisibility>("UICanticlesBtnToggleVisibility") && ok;
    // The cognition gauges.
    // (gauge block)
    ok = components.Register<UIPrefabContainer>("UIPrefabContainer") && ok;
    ok = components.Register<UICognitionGaugeBattle>("UICognitionGaugeBattle") && ok;
    // Battle and exploration have separate gauge classes, and no plain UICognitionGauge is
    // registered. Whoever asks for a gauge by name has to pick one of the two.
    ok = components.Register<UICognitionGaugeExplo>("UICognitionGaugeExplo") && ok;
    ok = components.Register<UICognitionItem>("UICognitionItem") && ok;
    // The exploration event dialogs.
    // (event dialog block)
    ok = components.Register<UIExploEventEnd>("UIExploEventEnd") && ok;
    ok = components.Register<UIExploEventActionText>("UIExploEventActionText") && ok;
    ok = components.Register<UIExploEventActionGlyph>("UIExploEventActionGlyph") && ok;
    // Its name extends UIExploEventActionText, registered two lines above. UIExploEvent itself is
    // not in this group; it is registered near the top with the panels the contexts reach.
    ok = components.Register<UIExploEventActionTextEnd>("UIExploEventActionTextEnd") && ok;
    ok = components.Register<UIExploEventCancel>("UIExploEventCancel") && ok;
    ok = components.Register<UIExploEventActionRewardIcon>("UIExploEventActionRewardIcon") && ok;
    // Another registration stands between this line and the one for UIExploEventCancel. They need
    // not be adjacent, but the binding still comes after its class.
    Clickable<UIExploEventCancel>("UIExploEventCancel", "OnClick", &UIExploEventCancel::OnClick);
    // The reward item.
    // (reward block)
    ok = components.Register<UIReward>("UIReward") && ok;
    ok = components.Register<UIParticleReceiver>("UIParticleReceiver") && ok;
    // The hub's pause menu.
    // (hub pause block)
    ok = components.Register<UIWindowMenuPause>("UIWindowMenuPause") && ok;
    // The story message.
    // (story message block)
    ok = components.Register<UIStoryMessage>("UIStoryMessage") && ok;
    // The controller legend's button hook.
    // (legend hook block)
    ok = components.Register<UiButtonControllerHelperUpdate>("UiButtonControllerHelperUpdate") && ok;
    // (tutorial popup)
    ok = components.Register<::Cindral::UI::UITutoStoryManager>("UITutoStoryManager") && ok;
    // Both tutorial classes are spelled out from ::Cindral::UI, while StoryManager just below is
    // not, although all three headers lie in the same ui folder.
    ok = components.Register<::Cindral::UI::UITutoStoryBtnNext>("UITutoStoryBtnNext") && ok;
    // (story window)
    ok = components.Register<StoryManager>("StoryManager") && ok;
    // A class separate from StoryManager, with its own header under ui/mission. Both are
    // registered unconditionally, so nothing here makes one replace the other.
    ok = components.Register<UIDungeonDialogStoryManager>("UIDungeonDialogStoryManager") && ok;
    // (awakening popup)
    ok = components.Register<UIVexilAwakening>("UIVexilAwakening") && ok;
    // (event dialogs)
    ok = components.Register<HUDDungeonEventTrigger>("HUDDungeonEventTrigger") && ok;
    Clickable<HUDDungeonEventTrigger>("HUDDungeonEventTrigger", "OnClick", &HUDDungeonEventTrigger::OnClick);
    // (deployment bar)
    ok = components.Register<UIBattleDeployNodeButton>("UIBattleDeployNodeButton") && ok;
    // (containers, awakening gauge, spirit warning, letterbox)
    ok = components.Register<UIContainerBattle>("UIContainerBattle") && ok;
    ok = components.Register<UIAwakeLevel>("UIAwakeLevel") && ok;
    ok = components.Register<UIAwakeLevelPopup>("UIAwakeLevelPopup") && ok;
    // The gauge, its popup and its slot share the UIAwakeLevel prefix but are three entries, so a
    // rename of the family touches three strings as well as three classes.
    ok = components.Register<UIAwakeLevelSlot>("UIAwakeLevelSlot") && ok;
    ok = components.Register<UIBtnAwakeEffect>("UIBtnAwakeEffect") && ok;
    ok = components.Register<UIBgVessant>("UIBgVessant") && ok;
    // UIBgVessant above and this class differ by two letters. Their headers both lie in ui/battle,
    // so only the class name tells them apart.
    ok = components.Register<UIVessant>("UIVessant") && ok;
    ok = components.Register<UICinematic>("UICinematic") && ok;
    // (event previews)
    ok = components.Register<UIExploEventsPreview>("UIExploEventsPreview") && ok;
    ok = components.Register<UIExploEventPreview>("UIExploEventPreview") && ok;
    // The click is bound to the single preview and not to UIExploEventsPreview, the plural class
    // registered two lines up, for which no click binding is made here.
    Clickable<UIExploEventPreview>("UIExploEventPreview", "OnClick", &UIExploEventPreview::OnClick);
    // (messages and objectives block)
    ok = components.Register<UIErrorMessage>("UIErrorMessage") && ok;
    // The middle-of-screen variant is a class of its own, so a message line of either kind is
    // chosen by class name and not by a setting made here.
    ok = components.Register<UIErrorMessageMiddle>("UIErrorMessageMiddle") && ok;
    ok = components.Register<UIObjectives>("UIObjectives") && ok;
    ok = components.Register<UIObjective>("UIObjective") && ok;
    // Registered separately from UIObjective although its name continues it. The comparable class
    // for a whole mission, UIExploMissionStart, closes this group.
    ok = components.Register<UIObjectiveStart>("UIObjectiveStart") && ok;
    ok = components.Register<UIExploCanticle>("UIExploCanticle") && ok;
    ok = components.Register<UIExploInitiative>("UIExploInitiative") && ok;
    ok = components.Register<UIExploTeamIndicator>("UIExploTeamIndicator") && ok;
    ok = components.Register<UIExploMissionStart>("UIExploMissionStart") && ok;
    // (skill tooltip)
    ok = components.Register<UISkillInfoContainer>("UISkillInfoContainer") && ok;
    ok = components.Register<UISkillInfoBase>("UISkillInfoBase") && ok;
    ok = components.Register<UISkillInfoStat>("UISkillInfoStat") && ok;
    ok = components.Register<UISkillInfoStatUse>("UISkillInfoStatUse") && ok;
    // Only the Use variant of the stat line gets a click binding here. UISkillInfoStat is
    // registered without one.
    Clickable<UISkillInfoStatUse>("UISkillInfoStatUse", "OnClick", &UISkillInfoStatUse::OnClick);
    // (small widgets: containers, popups, drag and drop, shortcuts, relays)
    ok = components.Register<UIPrefabItemContainer>("UIPrefabItemContainer") && ok;
    ok = components.Register<UIDropdown>("UIDropdown") && ok;
    ok = components.Register<UIHorizontalPopup>("UIHorizontalPopup") && ok;
    ok = components.Register<UIVerticalPopup>("UIVerticalPopup") && ok;
    ok = components.Register<UIFixedItemContainer>("UIFixedItemContainer") && ok;
    ok = components.Register<UIDraggable>("UIDraggable") && ok;
    ok = components.Register<UIDroppable>("UIDroppable") && ok;
    // Its name extends UIDraggable, and UIDrag, in turn, is the beginning of both. All three are
    // separate components, so a shortened name still refers to something that exists.
    ok = components.Register<UIDraggableCopy>("UIDraggableCopy") && ok;
    ok = components.Register<UIDrag>("UIDrag") && ok;
    ok = components.Register<UIButtonKeyboard>("UIButtonKeyboard") && ok;
    // The bound method is Trigger, not OnClick as in the bindings just before. The string follows
    // the method's real name, so a line copied from those has to change both the string and the
    // pointer.
    Clickable<UIButtonKeyboard>("UIButtonKeyboard", "Trigger", &UIButtonKeyboard::Trigger);
    ok = components.Register<UIPointerEvent>("UIPointerEvent") && ok;
    // New registrations can go before the return, with their header included above. Write them in
    // the form ok = components.Register<T>("T") && ok, and add any Clickable line after the class
    // it refers to.
    ok = components.Register<FixScrollRect>("FixScrollRect") && ok;
    // One flag stands for the whole list, so finding the name that was refused takes a look at the
    // single calls. Classes accepted before or after the refused one are still registered when
    // this returns false.
    return ok;
}

} // namespace Cindral::Dungeon::UI
