/*
 * Holds the story dialogs, tutorial rooms and missions that game code asks for by member, and
 * picks between dialog variants by input device. LoadFields fills the members from the scene's
 * fields. After that, the seven getters named after a dialog choose between its plain and its
 * touch text through ByDevice, while DialogOrWarn looks up one member of the current instance and
 * logs when it finds nothing. The getters share ownership of what they return; DialogOrWarn gives
 * out a bare pointer.
 */
#include "entities/StoryLibrary.h"

#include "entities/EntityControllableDataBase.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/RoomData.h"
#include "ui/StoryDialog.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Dungeon::Entities {

namespace {

// The second dialog on a touch screen; the dialogs named Gamepad carry the touch texts.
const std::shared_ptr<Cindral::UI::StoryDialog>& ByDevice(const std::shared_ptr<Cindral::UI::StoryDialog>& plain,
                                                 const std::shared_ptr<Cindral::UI::StoryDialog>& touch)
{
    using CONTROLLER_TYPE = UI::ControllerManager::CONTROLLER_TYPE;
    // The controller type is asked for on each call, so the answer follows a change of device.
    // There is no falling back: on a touch screen a null touch dialog is returned as null even
    // when the plain one is set. The result is a reference to one of the arguments, so both must
    // outlive its use; the getters pass members and copy the result at once.
    return UI::ControllerManager::GetControllerType() == CONTROLLER_TYPE::TOUCH ? touch : plain;
}

} // namespace

StoryLibrary::StoryLibrary() = default;
StoryLibrary::~StoryLibrary() = default;

// Each key is spelled exactly like the member it fills, odd spellings such as
// introDialogIntroduiceCharacters included. The keys are what the authored scene data is looked up
// by, so renaming a member is harmless but changing its string loses the link to that data. A new
// member needs its own line here, or it keeps its initial value. The template argument has to name
// the asset class that the member points to.
void StoryLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    using Exploration::RoomData;
    using Hub::Mission;
    using Cindral::UI::StoryDialog;
    starhold01Intro = fields.GetAsset<StoryDialog>("starhold01Intro");
    starhold02Intro = fields.GetAsset<StoryDialog>("starhold02Intro");
    starhold03Intro = fields.GetAsset<StoryDialog>("starhold03Intro");
    starholdMainGoalDialog1 = fields.GetAsset<StoryDialog>("starholdMainGoalDialog1");
    starholdMainGoalDialog2 = fields.GetAsset<StoryDialog>("starholdMainGoalDialog2");
    introDialogTollemarVashten = fields.GetAsset<StoryDialog>("introDialogTollemarVashten");
    introDialogIntroduiceCharacters = fields.GetAsset<StoryDialog>("introDialogIntroduiceCharacters");
    tutoHubActionsAwakening = fields.GetAsset<StoryDialog>("tutoHubActionsAwakening");
    tutoHubMissions = fields.GetAsset<StoryDialog>("tutoHubMissions");
    tutoHubDeployment = fields.GetAsset<StoryDialog>("tutoHubDeployment");
    // This is the touch text of the dialog loaded on the line before. Seven dialogs are paired
    // this way, and each pair has a getter further down; reading the plain member directly
    // bypasses the choice by device.
    tutoHubDeploymentGamepad = fields.GetAsset<StoryDialog>("tutoHubDeploymentGamepad");
    tutoHubTechWeapons = fields.GetAsset<StoryDialog>("tutoHubTechWeapons");
    tutoHubTechBackpack = fields.GetAsset<StoryDialog>("tutoHubTechBackpack");
    tutoHubTechTroops = fields.GetAsset<StoryDialog>("tutoHubTechTroops");
    tutoHubTechShip = fields.GetAsset<StoryDialog>("tutoHubTechShip");
    tutoHubTechCanticle = fields.GetAsset<StoryDialog>("tutoHubTechCanticle");
    tutoHubTeam = fields.GetAsset<StoryDialog>("tutoHubTeam");
    tutoHubTeamGamepad = fields.GetAsset<StoryDialog>("tutoHubTeamGamepad");
    tutoHubCustomization = fields.GetAsset<StoryDialog>("tutoHubCustomization");
    tutoHubSkills = fields.GetAsset<StoryDialog>("tutoHubSkills");
    tutoHubLevelUp = fields.GetAsset<StoryDialog>("tutoHubLevelUp");
    tutoHubSkillsMulti = fields.GetAsset<StoryDialog>("tutoHubSkillsMulti");
    tutoHubEquipItem = fields.GetAsset<StoryDialog>("tutoHubEquipItem");
    tutoHubEquipItemGamepad = fields.GetAsset<StoryDialog>("tutoHubEquipItemGamepad");
    tutoExploBegin = fields.GetAsset<StoryDialog>("tutoExploBegin");
    tutoExploFirstRoom = fields.GetAsset<StoryDialog>("tutoExploFirstRoom");
    tutoExploEndFirstEvent = fields.GetAsset<StoryDialog>("tutoExploEndFirstEvent");
    tutoExploRoomFight = fields.GetAsset<StoryDialog>("tutoExploRoomFight");
    tutoExploRoomObjective = fields.GetAsset<StoryDialog>("tutoExploRoomObjective");
    tutoExploAwakeIncrease = fields.GetAsset<StoryDialog>("tutoExploAwakeIncrease");
    tutoExploEndEventFight = fields.GetAsset<StoryDialog>("tutoExploEndEventFight");
    tutoExploExplained = fields.GetAsset<StoryDialog>("tutoExploExplained");
    tutoExploExplainedGamepad = fields.GetAsset<StoryDialog>("tutoExploExplainedGamepad");
    tutoBattleBegin = fields.GetAsset<StoryDialog>("tutoBattleBegin");
    tutoBattleCollectArchive = fields.GetAsset<StoryDialog>("tutoBattleCollectArchive");
    tutoBattleEndTurnDelay = fields.GetAsset<StoryDialog>("tutoBattleEndTurnDelay");
    tutoBattleDrudgeHit = fields.GetAsset<StoryDialog>("tutoBattleDrudgeHit");
    tutoBattleSelectWeaponAllOutOfRange = fields.GetAsset<StoryDialog>("tutoBattleSelectWeaponAllOutOfRange");
    tutoBattleSelectOrbdrone = fields.GetAsset<StoryDialog>("tutoBattleSelectOrbdrone");
    tutoBattleVexilRevealLife = fields.GetAsset<StoryDialog>("tutoBattleVexilRevealLife");
    tutoBattleSelectMoveCognition = fields.GetAsset<StoryDialog>("tutoBattleSelectMoveCognition");
    tutoBattleDamageUnknown = fields.GetAsset<StoryDialog>("tutoBattleDamageUnknown");
    tutoBattleKillCritical = fields.GetAsset<StoryDialog>("tutoBattleKillCritical");
    tutoBattleKillReanimate = fields.GetAsset<StoryDialog>("tutoBattleKillReanimate");
    tutoBattleDesintegrate = fields.GetAsset<StoryDialog>("tutoBattleDesintegrate");
    tutoBattleBeginTurnFORGEWRIGHT = fields.GetAsset<StoryDialog>("tutoBattleBeginTurnFORGEWRIGHT");
    // Both halves of a pair are loaded whatever the current device is, because the choice is made
    // later, when the getter is called.
    tutoBattleBeginTurnFORGEWRIGHTGamepad = fields.GetAsset<StoryDialog>("tutoBattleBeginTurnFORGEWRIGHTGamepad");
    tutoBattleBeginTurnCanUseSkillCognition = fields.GetAsset<StoryDialog>("tutoBattleBeginTurnCanUseSkillCognition");
    tutoBattleDataAcquisition = fields.GetAsset<StoryDialog>("tutoBattleDataAcquisition");
    tutoBattleDeployment = fields.GetAsset<StoryDialog>("tutoBattleDeployment");
    tutoBattleDeploymentGamepad = fields.GetAsset<StoryDialog>("tutoBattleDeploymentGamepad");
    tutoBattleCanticle = fields.GetAsset<StoryDialog>("tutoBattleCanticle");
    tutoBattleBeginTurnTroop = fields.GetAsset<StoryDialog>("tutoBattleBeginTurnTroop");
    tutoBattleAggroInMelee = fields.GetAsset<StoryDialog>("tutoBattleAggroInMelee");
    tutoBattleOpportunityVexilMove = fields.GetAsset<StoryDialog>("tutoBattleOpportunityVexilMove");
    tutoBattleVessant = fields.GetAsset<StoryDialog>("tutoBattleVessant");
    tutoBattleReinforcement = fields.GetAsset<StoryDialog>("tutoBattleReinforcement");
    tutoBattleCognitionGauge = fields.GetAsset<StoryDialog>("tutoBattleCognitionGauge");
    tutoBattleNoMoreActions = fields.GetAsset<StoryDialog>("tutoBattleNoMoreActions");
    tutoBattleNoMoreActionsGamepad = fields.GetAsset<StoryDialog>("tutoBattleNoMoreActionsGamepad");
    tutoBattleBossExplo = fields.GetAsset<StoryDialog>("tutoBattleBossExplo");
    tutoBattleDrudgeDie = fields.GetAsset<StoryDialog>("tutoBattleDrudgeDie");
    tutoBattleLumivellView = fields.GetAsset<StoryDialog>("tutoBattleLumivellView");
    dialogSpindrelScythidStart = fields.GetAsset<StoryDialog>("dialogSpindrelScythidStart");
    dialogSpindrelMiteStart = fields.GetAsset<StoryDialog>("dialogSpindrelMiteStart");
    dialogSpindrelCrawlithStart = fields.GetAsset<StoryDialog>("dialogSpindrelCrawlithStart");
    // Besides its Start dialog this one has a second for another moment, as do SpindrelRevenant
    // and VexilSepulchanShield below.
    dialogSpindrelCrawlithSpawn = fields.GetAsset<StoryDialog>("dialogSpindrelCrawlithSpawn");
    dialogSpindrelRevenantStart = fields.GetAsset<StoryDialog>("dialogSpindrelRevenantStart");
    dialogSpindrelRevenantInvisible = fields.GetAsset<StoryDialog>("dialogSpindrelRevenantInvisible");
    dialogVexilUmbrathStart = fields.GetAsset<StoryDialog>("dialogVexilUmbrathStart");
    dialogVexilSorvethStart = fields.GetAsset<StoryDialog>("dialogVexilSorvethStart");
    dialogVexilRavagerStart = fields.GetAsset<StoryDialog>("dialogVexilRavagerStart");
    dialogVexilRaggantStart = fields.GetAsset<StoryDialog>("dialogVexilRaggantStart");
    dialogVexilHeavyRavagerStart = fields.GetAsset<StoryDialog>("dialogVexilHeavyRavagerStart");
    dialogDeathlessNerrowStart = fields.GetAsset<StoryDialog>("dialogDeathlessNerrowStart");
    dialogDeathlessZorrikStart = fields.GetAsset<StoryDialog>("dialogDeathlessZorrikStart");
    dialogVexilLordStart = fields.GetAsset<StoryDialog>("dialogVexilLordStart");
    dialogVexilSepulchanShieldStart = fields.GetAsset<StoryDialog>("dialogVexilSepulchanShieldStart");
    dialogVexilSepulchanShieldCounterAttack = fields.GetAsset<StoryDialog>("dialogVexilSepulchanShieldCounterAttack");
    dialogVexilSepulchanMordglaiveStart = fields.GetAsset<StoryDialog>("dialogVexilSepulchanMordglaiveStart");
    dialogVexilSentinelPcStart = fields.GetAsset<StoryDialog>("dialogVexilSentinelPcStart");
    dialogVexilSentinelThalvernStart = fields.GetAsset<StoryDialog>("dialogVexilSentinelThalvernStart");
    dialogVexilHelmrikStart = fields.GetAsset<StoryDialog>("dialogVexilHelmrikStart");
    dialogVexilWarriorStart = fields.GetAsset<StoryDialog>("dialogVexilWarriorStart");
    // From here on the assets are no longer dialogs: a dungeon template, an event, rooms, unit
    // definitions and missions, each asked for by its own class.
    tutorialDungeon = fields.GetAsset<Exploration::DungeonTemplate>("tutorialDungeon");
    tutorialEndEvent = fields.GetAsset<Exploration::DungeonEvent>("tutorialEndEvent");
    tutorialLastFight = fields.GetAsset<RoomData>("tutorialLastFight");
    tutorialFirstFight = fields.GetAsset<RoomData>("tutorialFirstFight");
    bossSethnarFight = fields.GetAsset<RoomData>("bossSethnarFight");
    bossMorkhalFight = fields.GetAsset<RoomData>("bossMorkhalFight");
    bossTirzhelFight = fields.GetAsset<RoomData>("bossTirzhelFight");
    bossQuthranFight = fields.GetAsset<RoomData>("bossQuthranFight");
    bossAshbaradFight = fields.GetAsset<RoomData>("bossAshbaradFight");
    bossVelkhorFight = fields.GetAsset<RoomData>("bossVelkhorFight");
    bossOrrivaxFight = fields.GetAsset<RoomData>("bossOrrivaxFight");
    bossKyrathi = fields.GetAsset<RoomData>("bossKyrathi");
    tutorialEntities = fields.GetAssetList<EntityControllableDataBase>("tutorialEntities");
    // The cleaning belongs directly after the load, before other code can walk the list. Entries
    // can move up when an empty one is dropped, so a position in this list need not match the
    // position in the authored one.
    Brasswick::Utils::ListExtensions::RemoveNull(tutorialEntities);
    lordSethnarMission = fields.GetAsset<Mission>("lordSethnarMission");
    lordMorkhalMission = fields.GetAsset<Mission>("lordMorkhalMission");
    lordTirzhelMission = fields.GetAsset<Mission>("lordTirzhelMission");
    lordAshbaradMission = fields.GetAsset<Mission>("lordAshbaradMission");
    lordQuthranMission = fields.GetAsset<Mission>("lordQuthranMission");
    lordVelkhorMission = fields.GetAsset<Mission>("lordVelkhorMission");
    orrivaxMission = fields.GetAsset<Mission>("orrivaxMission");
    dlcSchismarX1 = fields.GetAsset<Mission>("dlcSchismarX1");
    dlcSchismarX2 = fields.GetAsset<Mission>("dlcSchismarX2");
    dlcSchismarX3 = fields.GetAsset<Mission>("dlcSchismarX3");
    dlcSchismarX4 = fields.GetAsset<Mission>("dlcSchismarX4");
    dlcSchismarX5 = fields.GetAsset<Mission>("dlcSchismarX5");
    // The missions above have a member each, while this group and the next are lists, so their
    // length is set by the authored data and not by this code.
    malvessaMissions = fields.GetAssetList<Mission>("malvessaMissions");
    Brasswick::Utils::ListExtensions::RemoveNull(malvessaMissions);
    teloranMissions = fields.GetAssetList<Mission>("teloranMissions");
    Brasswick::Utils::ListExtensions::RemoveNull(teloranMissions);
}

// Returns the variant for the device in use at this moment. Ask again for each showing instead of
// keeping the result, since a kept pointer stays with the variant chosen earlier. The result may
// be null if the chosen member is.
std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoHubDeployment() const
{
    return ByDevice(tutoHubDeployment, tutoHubDeploymentGamepad);
}

std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoHubTeam() const
{
    return ByDevice(tutoHubTeam, tutoHubTeamGamepad);
}

std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoHubEquipItem() const
{
    return ByDevice(tutoHubEquipItem, tutoHubEquipItemGamepad);
}

std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoExploExplained() const
{
    return ByDevice(tutoExploExplained, tutoExploExplainedGamepad);
}

// Like the other paired getters, this is the way to reach the touch text; DialogOrWarn does not go
// through it.
std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoBattleBeginTurnFORGEWRIGHT() const
{
    return ByDevice(tutoBattleBeginTurnFORGEWRIGHT, tutoBattleBeginTurnFORGEWRIGHTGamepad);
}

std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoBattleDeployment() const
{
    return ByDevice(tutoBattleDeployment, tutoBattleDeploymentGamepad);
}

std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::TutoBattleNoMoreActions() const
{
    return ByDevice(tutoBattleNoMoreActions, tutoBattleNoMoreActionsGamepad);
}

// The pointer to member lets one routine serve every single-dialog member, with name supplying the
// same member's name for the log. It reads exactly the member given: passing
// &StoryLibrary::tutoHubTeam yields the plain dialog even on a touch screen. The field must not be
// a null member pointer, and the three texts must not be null, as they are joined into a string
// when the lookup fails.
const Cindral::UI::StoryDialog* StoryLibrary::DialogOrWarn(std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::*field,
                                                           const char* owner, const char* name, const char* consequence)
{
    const StoryLibrary* library = Instance();
    // A missing library and an empty member both end as null here; the library pointer is kept so
    // that the warning can tell them apart.
    const Cindral::UI::StoryDialog* found = library ? (library->*field).get() : nullptr;
    if (!found) {
        // The consequence is appended with nothing in between, so it has to bring its own
        // punctuation. With owner "Hub", name "tutoHubTeam" and consequence "; skipped", an empty
        // member logs "Hub StoryLibrary.tutoHubTeam: no dialog; skipped".
        Brasswick::Engine::Log::Warning(std::string(owner) + " StoryLibrary." + name + (library ? ": no dialog" : ": no library") +
                                        consequence);
    }
    // Null after a warning, so callers still have to test it. The pointer carries no ownership and
    // is good only while the library, or another holder, keeps the dialog alive.
    return found;
}

} // namespace Cindral::Dungeon::Entities
