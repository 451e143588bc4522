/*
 * Ties the game's context classes to the content registry and then checks that each has a
 * definition to be built from. The same 62 class names appear twice, in the same order: as strings
 * in ClassNames and as type and string pairs in Register. Register makes the types known to the
 * registry; CheckDefinitions later walks ClassNames and asks the registry for the definitions of
 * each. The two lists are kept equal by hand, so a new context needs its include, its entry in
 * ClassNames and its line in Register.
 */
#include "ui/contexts/ContextsContent.h"

#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "ui/contexts/GameContextBattleConfirmMove.h"
#include "ui/contexts/GameContextBattleControlInitiativeBar.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/contexts/GameContextBattleControlMeLumivell.h"
#include "ui/contexts/GameContextBattleControlSkill.h"
#include "ui/contexts/GameContextBattleControlSkillUse.h"
#include "ui/contexts/GameContextBattleDeploy.h"
#include "ui/contexts/GameContextBattleSkillAttackConeAreaTargetsPrepare.h"
#include "ui/contexts/GameContextBattleSkillAttackLineThroughtTargets.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTarget.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTargetChainConeArea.h"
#include "ui/contexts/GameContextBattleSkillBar.h"
#include "ui/contexts/GameContextBattleSkillCleanse.h"
#include "ui/contexts/GameContextBattleSkillCommandFire.h"
#include "ui/contexts/GameContextBattleSkillMeleeProtocolPrepare.h"
#include "ui/contexts/GameContextBattleSkillOrbdrone.h"
#include "ui/contexts/GameContextBattleSkillStimulateSelectPrepare.h"
#include "ui/contexts/GameContextBattleSkillStudyOfPain.h"
#include "ui/contexts/GameContextBattleSkillTallowainHeal.h"
#include "ui/contexts/GameContextDialog.h"
#include "ui/contexts/GameContextDifficultySettings.h"
#include "ui/contexts/GameContextDungeonAwakening.h"
#include "ui/contexts/GameContextDungeonCanticlePicker.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/contexts/GameContextExplorationDlcSchismar.h"
#include "ui/contexts/GameContextExplorationEvent.h"
#include "ui/contexts/GameContextExplorationIdle.h"
#include "ui/contexts/GameContextExplorationMissionEnd.h"
#include "ui/contexts/GameContextInfo.h"
#include "ui/contexts/GameContextIntro.h"
#include "ui/contexts/GameContextLoadGame.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/contexts/GameContextMainMenuArtbook.h"
#include "ui/contexts/GameContextMainMenuCredits.h"
#include "ui/contexts/GameContextMainMenuNewGame.h"
#include "ui/contexts/GameContextMainMenuNewGameExtraSettings.h"
#include "ui/contexts/GameContextMainMenuSoundtrack.h"
#include "ui/contexts/GameContextSaveGame.h"
#include "ui/contexts/GameContextSaveInProgress.h"
#include "ui/contexts/GameContextSector.h"
#include "ui/contexts/GameContextSettings.h"
#include "ui/contexts/GameContextSplashscreen.h"
#include "ui/contexts/GameContextStarholdCampaign.h"
#include "ui/contexts/GameContextStarholdCohort.h"
#include "ui/contexts/GameContextStarholdCohortColor.h"
#include "ui/contexts/GameContextStarholdCohortColorCustom.h"
#include "ui/contexts/GameContextStarholdCohortCustomize.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDiscipline.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineEquipment.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeDisciplineUnlock.h"
#include "ui/contexts/GameContextStarholdCohortCustomizeSkill.h"
#include "ui/contexts/GameContextStarholdMission.h"
#include "ui/contexts/GameContextStarholdMissionCanticleUnlock.h"
#include "ui/contexts/GameContextStarholdMissionDeployment.h"
#include "ui/contexts/GameContextStarholdMissionDeploymentSelectCanticle.h"
#include "ui/contexts/GameContextStarholdMissionReward.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/contexts/GameContextStarholdPauseMenu.h"
#include "ui/contexts/GameContextStarholdPermadeath.h"
#include "ui/contexts/GameContextStarholdTech.h"
#include "ui/contexts/GameContextWarning.h"

namespace Cindral::Contexts {

// The list CheckDefinitions works from. A class registered below but left out here would still be
// registered, yet a missing definition of it would go unreported.
const std::vector<std::string_view>& ContextsContent::ClassNames()
{
    // Built once, at the first call, and shared by all later calls, so the returned reference
    // stays valid. The views point at string literals, which live as long as the program; a view
    // of a temporary std::string would dangle here.
    static const std::vector<std::string_view> names{
        "GameContextStarholdMission",
        "GameContextStarholdCampaign",
        "GameContextStarholdMissionSelect",
        "GameContextStarholdMissionDeployment",
        "GameContextStarholdMissionDeploymentSelectCanticle",
        "GameContextStarholdMissionReward",
        "GameContextStarholdMissionCanticleUnlock",
        "GameContextStarholdPermadeath",
        "GameContextStarholdPauseMenu",
        "GameContextStarholdCohort",
        "GameContextStarholdCohortColor",
        "GameContextStarholdCohortColorCustom",
        "GameContextStarholdCohortCustomize",
        "GameContextStarholdCohortCustomizeDiscipline",
        "GameContextStarholdCohortCustomizeDisciplineEquipment",
        "GameContextStarholdCohortCustomizeDisciplineUnlock",
        "GameContextStarholdCohortCustomizeSkill",
        "GameContextStarholdTech",
        "GameContextMainMenu",
        "GameContextMainMenuNewGame",
        "GameContextMainMenuNewGameExtraSettings",
        "GameContextDifficultySettings",
        "GameContextLoadGame",
        "GameContextSaveGame",
        "GameContextSaveInProgress",
        "GameContextSettings",
        "GameContextMainMenuArtbook",
        "GameContextMainMenuCredits",
        "GameContextMainMenuSoundtrack",
        "GameContextInfo",
        "GameContextWarning",
        "GameContextSector",
        "GameContextDialog",
        "GameContextIntro",
        "GameContextSplashscreen",
        "GameContextExplorationIdle",
        "GameContextExplorationEvent",
        "GameContextExplorationMissionEnd",
        "GameContextExplorationDlcSchismar",
        "GameContextDungeonPauseMenu",
        "GameContextDungeonAwakening",
        "GameContextDungeonCanticlePicker",
        "GameContextDungeonTutorial",
        "GameContextBattleDeploy",
        "GameContextBattleControlMe",
        "GameContextBattleControlMeLumivell",
        "GameContextBattleControlSkill",
        "GameContextBattleControlSkillUse",
        "GameContextBattleSkillAttackSingleTarget",
        "GameContextBattleSkillAttackSingleTargetChainConeArea",
        "GameContextBattleSkillAttackConeAreaTargetsPrepare",
        "GameContextBattleSkillAttackLineThroughtTargets",
        "GameContextBattleSkillCommandFire",
        "GameContextBattleSkillMeleeProtocolPrepare",
        "GameContextBattleSkillOrbdrone",
        "GameContextBattleSkillStimulateSelectPrepare",
        "GameContextBattleSkillCleanse",
        "GameContextBattleSkillStudyOfPain",
        "GameContextBattleSkillTallowainHeal",
        "GameContextBattleConfirmMove",
        "GameContextBattleControlInitiativeBar",
        "GameContextBattleSkillBar"};
    return names;
}

// Registers each context type under its class name. It does not stop at a failure: it tries all 62
// and returns true only if each one succeeded.
bool ContextsContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    // Starts true and can only fall to false, because each line below combines its own result with
    // the value so far.
    bool ok = true;
    // The call stands to the left of && on purpose. Written as ok && registry.RegisterType(...),
    // the first failure would short-circuit every later registration. The first block, down to
    // GameContextStarholdTech, holds entries 1 to 18 of ClassNames.
    ok = registry.RegisterType<GameContextStarholdMission>("GameContextStarholdMission") && ok;
    ok = registry.RegisterType<GameContextStarholdCampaign>("GameContextStarholdCampaign") && ok;
    ok = registry.RegisterType<GameContextStarholdMissionSelect>("GameContextStarholdMissionSelect") && ok;
    ok = registry.RegisterType<GameContextStarholdMissionDeployment>("GameContextStarholdMissionDeployment") && ok;
    // The string is written out separately from the template argument, and nothing here makes the
    // compiler compare the two. After copying a line, change both, or one type ends up under
    // another's name.
    ok = registry.RegisterType<GameContextStarholdMissionDeploymentSelectCanticle>("GameContextStarholdMissionDeploymentSelectCanticle") && ok;
    ok = registry.RegisterType<GameContextStarholdMissionReward>("GameContextStarholdMissionReward") && ok;
    ok = registry.RegisterType<GameContextStarholdMissionCanticleUnlock>("GameContextStarholdMissionCanticleUnlock") && ok;
    ok = registry.RegisterType<GameContextStarholdPermadeath>("GameContextStarholdPermadeath") && ok;
    ok = registry.RegisterType<GameContextStarholdPauseMenu>("GameContextStarholdPauseMenu") && ok;
    ok = registry.RegisterType<GameContextStarholdCohort>("GameContextStarholdCohort") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortColor>("GameContextStarholdCohortColor") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortColorCustom>("GameContextStarholdCohortColorCustom") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortCustomize>("GameContextStarholdCohortCustomize") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortCustomizeDiscipline>("GameContextStarholdCohortCustomizeDiscipline") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortCustomizeDisciplineEquipment>("GameContextStarholdCohortCustomizeDisciplineEquipment") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortCustomizeDisciplineUnlock>("GameContextStarholdCohortCustomizeDisciplineUnlock") && ok;
    ok = registry.RegisterType<GameContextStarholdCohortCustomizeSkill>("GameContextStarholdCohortCustomizeSkill") && ok;
    ok = registry.RegisterType<GameContextStarholdTech>("GameContextStarholdTech") && ok;
    // Entries 19 to 29, down to GameContextMainMenuSoundtrack. If this one failed, the 18 before
    // it would already be registered, the 43 after it would still be tried, and the result would
    // be false.
    ok = registry.RegisterType<GameContextMainMenu>("GameContextMainMenu") && ok;
    ok = registry.RegisterType<GameContextMainMenuNewGame>("GameContextMainMenuNewGame") && ok;
    ok = registry.RegisterType<GameContextMainMenuNewGameExtraSettings>("GameContextMainMenuNewGameExtraSettings") && ok;
    // The string follows the class name exactly, not the block it stands in: this one and the
    // load, save and settings contexts below carry no MainMenu in their names.
    ok = registry.RegisterType<GameContextDifficultySettings>("GameContextDifficultySettings") && ok;
    ok = registry.RegisterType<GameContextLoadGame>("GameContextLoadGame") && ok;
    ok = registry.RegisterType<GameContextSaveGame>("GameContextSaveGame") && ok;
    ok = registry.RegisterType<GameContextSaveInProgress>("GameContextSaveInProgress") && ok;
    ok = registry.RegisterType<GameContextSettings>("GameContextSettings") && ok;
    ok = registry.RegisterType<GameContextMainMenuArtbook>("GameContextMainMenuArtbook") && ok;
    ok = registry.RegisterType<GameContextMainMenuCredits>("GameContextMainMenuCredits") && ok;
    ok = registry.RegisterType<GameContextMainMenuSoundtrack>("GameContextMainMenuSoundtrack") && ok;
    // Entries 30 to 35, the contexts whose names carry no area prefix, down to
    // GameContextSplashscreen.
    ok = registry.RegisterType<GameContextInfo>("GameContextInfo") && ok;
    ok = registry.RegisterType<GameContextWarning>("GameContextWarning") && ok;
    ok = registry.RegisterType<GameContextSector>("GameContextSector") && ok;
    ok = registry.RegisterType<GameContextDialog>("GameContextDialog") && ok;
    ok = registry.RegisterType<GameContextIntro>("GameContextIntro") && ok;
    ok = registry.RegisterType<GameContextSplashscreen>("GameContextSplashscreen") && ok;
    // Entries 36 to 39, the exploration contexts.
    ok = registry.RegisterType<GameContextExplorationIdle>("GameContextExplorationIdle") && ok;
    ok = registry.RegisterType<GameContextExplorationEvent>("GameContextExplorationEvent") && ok;
    ok = registry.RegisterType<GameContextExplorationMissionEnd>("GameContextExplorationMissionEnd") && ok;
    // Registered unconditionally like the rest, so CheckDefinitions expects a definition for it in
    // every case.
    ok = registry.RegisterType<GameContextExplorationDlcSchismar>("GameContextExplorationDlcSchismar") && ok;
    // Entries 40 to 43. The pause menu here is a separate type from GameContextStarholdPauseMenu,
    // with its own name and its own definition to look up.
    ok = registry.RegisterType<GameContextDungeonPauseMenu>("GameContextDungeonPauseMenu") && ok;
    ok = registry.RegisterType<GameContextDungeonAwakening>("GameContextDungeonAwakening") && ok;
    ok = registry.RegisterType<GameContextDungeonCanticlePicker>("GameContextDungeonCanticlePicker") && ok;
    ok = registry.RegisterType<GameContextDungeonTutorial>("GameContextDungeonTutorial") && ok;
    // Entries 44 to 62, the battle contexts, which run to the end of the list.
    ok = registry.RegisterType<GameContextBattleDeploy>("GameContextBattleDeploy") && ok;
    ok = registry.RegisterType<GameContextBattleControlMe>("GameContextBattleControlMe") && ok;
    // Its name extends the one above, but the two are separate registrations, and CheckDefinitions
    // asks for each name in its own right.
    ok = registry.RegisterType<GameContextBattleControlMeLumivell>("GameContextBattleControlMeLumivell") && ok;
    ok = registry.RegisterType<GameContextBattleControlSkill>("GameContextBattleControlSkill") && ok;
    ok = registry.RegisterType<GameContextBattleControlSkillUse>("GameContextBattleControlSkillUse") && ok;
    ok = registry.RegisterType<GameContextBattleSkillAttackSingleTarget>("GameContextBattleSkillAttackSingleTarget") && ok;
    ok = registry.RegisterType<GameContextBattleSkillAttackSingleTargetChainConeArea>("GameContextBattleSkillAttackSingleTargetChainConeArea") && ok;
    ok = registry.RegisterType<GameContextBattleSkillAttackConeAreaTargetsPrepare>("GameContextBattleSkillAttackConeAreaTargetsPrepare") && ok;
    // The spelling Throught is shared by the class, its header, ClassNames and this string.
    // Correcting it in one place only would make the lookup by name and the registration disagree.
    ok = registry.RegisterType<GameContextBattleSkillAttackLineThroughtTargets>("GameContextBattleSkillAttackLineThroughtTargets") && ok;
    ok = registry.RegisterType<GameContextBattleSkillCommandFire>("GameContextBattleSkillCommandFire") && ok;
    ok = registry.RegisterType<GameContextBattleSkillMeleeProtocolPrepare>("GameContextBattleSkillMeleeProtocolPrepare") && ok;
    ok = registry.RegisterType<GameContextBattleSkillOrbdrone>("GameContextBattleSkillOrbdrone") && ok;
    ok = registry.RegisterType<GameContextBattleSkillStimulateSelectPrepare>("GameContextBattleSkillStimulateSelectPrepare") && ok;
    ok = registry.RegisterType<GameContextBattleSkillCleanse>("GameContextBattleSkillCleanse") && ok;
    ok = registry.RegisterType<GameContextBattleSkillStudyOfPain>("GameContextBattleSkillStudyOfPain") && ok;
    ok = registry.RegisterType<GameContextBattleSkillTallowainHeal>("GameContextBattleSkillTallowainHeal") && ok;
    ok = registry.RegisterType<GameContextBattleConfirmMove>("GameContextBattleConfirmMove") && ok;
    ok = registry.RegisterType<GameContextBattleControlInitiativeBar>("GameContextBattleControlInitiativeBar") && ok;
    ok = registry.RegisterType<GameContextBattleSkillBar>("GameContextBattleSkillBar") && ok;
    // False says that at least one registration failed, but not which one or how many.
    return ok;
}

// Counts the context classes for which the registry holds no definition and logs an error for
// each. It only reads the registry, so it belongs after the definitions have been loaded; run
// earlier, it would report classes whose definitions are still to come. The result 0 means that
// each listed name has at least one.
int ContextsContent::CheckDefinitions(const Brasswick::Engine::ContentRegistry& registry)
{
    int missing = 0;
    // The whole list is walked even after a miss, so one run reports every gap. With two names
    // lacking definitions, the other 60 are skipped by the continue, two errors are logged and 2
    // is returned.
    for (std::string_view name : ClassNames()) {
        // Only existence is tested: several definitions of one class pass, and so does a
        // definition whose behaviour list is empty.
        if (!registry.AllOfType(name).empty()) continue;
        ++missing;
        // The name is a string_view, which has to become a std::string before it can be joined
        // with +. The message includes the file name that GameContextBehaviourRegistry gives for
        // the class, so the reader knows which definition to add.
        Brasswick::Engine::Log::Error("Context class " + std::string(name) + " has no definition (" +
                                      GameContextBehaviourRegistry::DefinitionFile(name) +
                                      "): it has no instance and no behaviours");
    }
    // The caller decides what a nonzero count means; nothing is thrown or stopped here.
    return missing;
}

} // namespace Cindral::Contexts
