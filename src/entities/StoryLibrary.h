/*
 * Holds the game's story assets as shared pointers that callers read straight from the public
 * fields. LoadFields takes the library's data through a FieldReader, so the fields are of use only
 * after that load. Hub, exploration, battle and enemy dialogs come first, then the tutorial and
 * boss content, then the missions. Seven tutorial dialogs exist in two variants; those pairs are
 * private, and a getter for each pair picks the one that suits the input device. DialogOrWarn is
 * the shortcut for code that needs one public dialog and wants a log line when it is absent.
 */
#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
// Forward declarations are enough here because a shared_ptr can be held, copied and destroyed
// while its pointee is an incomplete type. Code that reads through one of these pointers has to
// include the full class itself.
class DungeonEvent;
class DungeonTemplate;
class RoomData;
}
namespace Cindral::Hub {
class Mission;
}
namespace Cindral::UI {
class StoryDialog;
}

namespace Cindral::Dungeon::Entities {

class EntityControllableDataBase;

// The story registry: every story and tutorial dialog, the enemy introduction dialogs, the
// tutorial's map, rooms and units, the boss rooms and the story missions. Fields are asset
// GUIDs; a missing one is null. The tutorial dialogs that differ on a touch screen are reached
// only through their getters.
class StoryLibrary : public Brasswick::GameSystems::AssetLibrary<StoryLibrary> {
public:
    // The override on the destructor compiles only because the base's destructor is virtual, so
    // deleting a library through a base pointer also releases the references held here.
    StoryLibrary();
    ~StoryLibrary() override;

    // The dialog a field of the current library holds; null when the library or the dialog is
    // missing, with the warning "<owner> StoryLibrary.<name>: no library|no dialog<consequence>".
    static const Cindral::UI::StoryDialog* DialogOrWarn(std::shared_ptr<Cindral::UI::StoryDialog> StoryLibrary::*field,
                                                         const char* owner, const char* name, const char* consequence);

    // Hub story
    std::shared_ptr<Cindral::UI::StoryDialog> starhold01Intro;
    // As an example for DialogOrWarn, pass &StoryLibrary::starhold02Intro together with the text
    // "starhold02Intro": a pointer to member carries no name, so the two must be kept in step by
    // hand. The consequence is appended without a separator and has to bring its own, so owner
    // "Hub" and consequence ", skipped" give "Hub StoryLibrary.starhold02Intro: no dialog,
    // skipped". The raw pointer returned owns nothing and is valid only while some shared_ptr
    // still holds the dialog.
    std::shared_ptr<Cindral::UI::StoryDialog> starhold02Intro;
    std::shared_ptr<Cindral::UI::StoryDialog> starhold03Intro;
    std::shared_ptr<Cindral::UI::StoryDialog> starholdMainGoalDialog1;
    std::shared_ptr<Cindral::UI::StoryDialog> starholdMainGoalDialog2;
    std::shared_ptr<Cindral::UI::StoryDialog> introDialogTollemarVashten;
    std::shared_ptr<Cindral::UI::StoryDialog> introDialogIntroduiceCharacters;
    // Hub tutorials
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubActionsAwakening;
    // The deployment, team and equip-item tutorials are not in this group, because each has a
    // touch variant and is reached through its getter.
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubMissions;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTechWeapons;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTechBackpack;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTechTroops;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTechShip;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTechCanticle;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubCustomization;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubSkills;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubLevelUp;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubSkillsMulti;
    // Exploration tutorials
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploBegin;
    // The exploration dialog with a touch variant is likewise absent here; TutoExploExplained()
    // returns it.
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploFirstRoom;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploEndFirstEvent;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploRoomFight;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploRoomObjective;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploAwakeIncrease;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploEndEventFight;
    // Battle tutorials
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBegin;
    // Three battle tutorials are reached through getters instead: the deployment one, the
    // FORGEWRIGHT turn start and the one for no more actions.
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleCollectArchive;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleEndTurnDelay;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDrudgeHit;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleSelectWeaponAllOutOfRange;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleSelectOrbdrone;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleVexilRevealLife;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleSelectMoveCognition;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDamageUnknown;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleKillCritical;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleKillReanimate;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDesintegrate;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBeginTurnCanUseSkillCognition;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDataAcquisition;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleCanticle;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBeginTurnTroop;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleAggroInMelee;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleOpportunityVexilMove;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleVessant;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleReinforcement;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleCognitionGauge;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBossExplo;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDrudgeDie;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleLumivellView;
    // Shown when an enemy kind is first met
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelScythidStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelMiteStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelCrawlithStart;
    // Three enemy kinds have a second dialog besides their Start one: this field,
    // dialogSpindrelRevenantInvisible and dialogVexilSepulchanShieldCounterAttack.
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelCrawlithSpawn;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelRevenantStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogSpindrelRevenantInvisible;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilUmbrathStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSorvethStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilRavagerStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilRaggantStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilHeavyRavagerStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogDeathlessNerrowStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogDeathlessZorrikStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilLordStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSepulchanShieldStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSepulchanShieldCounterAttack;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSepulchanMordglaiveStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSentinelPcStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilSentinelThalvernStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilHelmrikStart;
    std::shared_ptr<Cindral::UI::StoryDialog> dialogVexilWarriorStart;
    // The tutorial's fixed map, its closing event and its two battle rooms
    std::shared_ptr<Exploration::DungeonTemplate> tutorialDungeon;
    std::shared_ptr<Exploration::DungeonEvent> tutorialEndEvent;
    // The last fight is declared before the first one, so the order of these fields says nothing
    // about the order of play.
    std::shared_ptr<Exploration::RoomData> tutorialLastFight;
    std::shared_ptr<Exploration::RoomData> tutorialFirstFight;
    // From here on the rooms belong to the bosses and no longer to the tutorial.
    std::shared_ptr<Exploration::RoomData> bossSethnarFight;
    std::shared_ptr<Exploration::RoomData> bossMorkhalFight;
    std::shared_ptr<Exploration::RoomData> bossTirzhelFight;
    std::shared_ptr<Exploration::RoomData> bossQuthranFight;
    std::shared_ptr<Exploration::RoomData> bossAshbaradFight;
    std::shared_ptr<Exploration::RoomData> bossVelkhorFight;
    std::shared_ptr<Exploration::RoomData> bossOrrivaxFight;
    // This is a RoomData like the fields above it, although its name lacks their Fight ending.
    std::shared_ptr<Exploration::RoomData> bossKyrathi;
    // The units of the tutorial mission
    std::vector<std::shared_ptr<EntityControllableDataBase>> tutorialEntities;
    // Story missions; lordVelkhorMission is the final one against the enemy overlord, and the
    // dlcSchismar ones are the expansion campaign's.
    std::shared_ptr<Hub::Mission> lordSethnarMission;
    std::shared_ptr<Hub::Mission> lordMorkhalMission;
    std::shared_ptr<Hub::Mission> lordTirzhelMission;
    // The missions do not follow the order of the boss rooms: Ashbarad comes before Quthran here
    // and after him there. Pair a room with its mission by name, not by position.
    std::shared_ptr<Hub::Mission> lordAshbaradMission;
    std::shared_ptr<Hub::Mission> lordQuthranMission;
    std::shared_ptr<Hub::Mission> lordVelkhorMission;
    std::shared_ptr<Hub::Mission> orrivaxMission;
    std::shared_ptr<Hub::Mission> dlcSchismarX1;
    std::shared_ptr<Hub::Mission> dlcSchismarX2;
    std::shared_ptr<Hub::Mission> dlcSchismarX3;
    std::shared_ptr<Hub::Mission> dlcSchismarX4;
    std::shared_ptr<Hub::Mission> dlcSchismarX5;
    // The missions of the two allies whose side the player may take at the end
    std::vector<std::shared_ptr<Hub::Mission>> malvessaMissions;
    // A list that was never filled is empty rather than null, so a loop over it simply does
    // nothing.
    std::vector<std::shared_ptr<Hub::Mission>> teloranMissions;

    // A shared_ptr starts out null, so a field added to this class stays null until something
    // assigns it; add its read to this override as well.
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The Gamepad variant on a touch screen (its texts suit touch), the plain one with a mouse or
    // a gamepad.
    std::shared_ptr<Cindral::UI::StoryDialog> TutoHubDeployment() const;
    // These getters return the shared_ptr by value, so the caller shares ownership and the dialog
    // outlives the library if need be. The result can be null and no warning is logged on the way
    // as DialogOrWarn would do, so test it before use.
    std::shared_ptr<Cindral::UI::StoryDialog> TutoHubTeam() const;
    std::shared_ptr<Cindral::UI::StoryDialog> TutoHubEquipItem() const;
    std::shared_ptr<Cindral::UI::StoryDialog> TutoExploExplained() const;
    std::shared_ptr<Cindral::UI::StoryDialog> TutoBattleBeginTurnFORGEWRIGHT() const;
    std::shared_ptr<Cindral::UI::StoryDialog> TutoBattleDeployment() const;
    std::shared_ptr<Cindral::UI::StoryDialog> TutoBattleNoMoreActions() const;

private:
    // Each plain field is followed by its Gamepad twin, and both need an asset. With
    // TutoHubTeam(), for example, a touch screen gets tutoHubTeamGamepad, while a mouse or a
    // gamepad gets tutoHubTeam. Being private, these members cannot be named from outside the
    // class, so outside code cannot pass them to DialogOrWarn and skip the choice.
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubDeployment;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubDeploymentGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTeam;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubTeamGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubEquipItem;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoHubEquipItemGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploExplained;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoExploExplainedGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBeginTurnFORGEWRIGHT;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleBeginTurnFORGEWRIGHTGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDeployment;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleDeploymentGamepad;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleNoMoreActions;
    std::shared_ptr<Cindral::UI::StoryDialog> tutoBattleNoMoreActionsGamepad;
};

} // namespace Cindral::Dungeon::Entities
