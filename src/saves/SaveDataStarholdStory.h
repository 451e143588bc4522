#pragma once

#include "entities/LiveSequence.h"
#include "hub/MissionData.h"
#include "saves/SaveData.h"
#include "tasks/exploration/Room.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class SectorConfig;
}
namespace Cindral::Dungeon::Exploration {
class Glyph;
}
namespace Cindral::Hub {
class Blueprint;
class Deployment;
class Mission;
class ShipSkill;
class TroopBlueprint;
}
namespace Cindral::UI {
class Character;
}

namespace Cindral::Saves {

// The campaign's progress: tutorial steps seen, the overall awakening countdown, the missions
// on offer and done, the sectors unlocked, the glyphs found and the rewards promised. Decides
// which missions are offered.
class SaveDataStarholdStory : public SaveData {
public:
    // A popup shown once per campaign: the popup is handed this object, shows only while
    // isEnded is false and sets it as it opens.
    class TutorialState : public Brasswick::Engine::Serializable {
    public:
        explicit TutorialState(bool isEnded = false) : isEnded(isEnded) {}
        bool isEnded = false;
        void Serialize(Brasswick::Engine::Archive& archive) override;
    };
    using TutorialStatePtr = std::shared_ptr<TutorialState>;
    using MissionDataPtr = std::shared_ptr<Hub::MissionData>;
    using MISSION_STATE = Hub::MissionData::MISSION_STATE;
    using TILESET = Dungeon::Exploration::Room::TILESET;

    static std::shared_ptr<SaveDataStarholdStory> GetDefault();

    bool tutorialIntroEnded = false;
    bool tutorialBackEnded = false;

    TutorialStatePtr tutoHubActionsAwakening;
    TutorialStatePtr tutoHubMissions;
    TutorialStatePtr tutoHubDeployment;
    TutorialStatePtr tutoHubTechWeapons;
    TutorialStatePtr tutoHubTechBackpack;
    TutorialStatePtr tutoHubTechTroops;
    TutorialStatePtr tutoHubTechShip;
    TutorialStatePtr tutoHubTechCanticle;
    TutorialStatePtr tutoHubTeam;
    TutorialStatePtr tutoHubCustomization;
    TutorialStatePtr tutoHubSkills;
    TutorialStatePtr tutoHubLevelUp;
    TutorialStatePtr tutoHubSkillsMulti;
    TutorialStatePtr tutoHubEquipItem;

    TutorialStatePtr tutoExploBegin;
    TutorialStatePtr tutoExploFirstRoom;
    TutorialStatePtr tutoExploEndFirstEvent;
    TutorialStatePtr tutoExploRoomFight;
    TutorialStatePtr tutoExploRoomObjective;
    TutorialStatePtr tutoExploAwakeIncrease;
    TutorialStatePtr tutoExploEndEventFight;
    TutorialStatePtr tutoExploExplained;

    TutorialStatePtr tutoBattleBegin;
    TutorialStatePtr tutoBattleCollectArchive;
    TutorialStatePtr tutoBattleEndTurnDelay;
    TutorialStatePtr tutoBattleDrudgeHit;
    TutorialStatePtr tutoBattleSelectWeaponAllOutOfRange;
    TutorialStatePtr tutoBattleSelectOrbdrone;
    TutorialStatePtr tutoBattleVexilRevealLife;
    TutorialStatePtr tutoBattleSelectMoveCognition;
    TutorialStatePtr tutoBattleDamageUnknown;
    TutorialStatePtr tutoBattleKillCritical;
    TutorialStatePtr tutoBattleKillReanimate;
    TutorialStatePtr tutoBattleDesintegrate;
    TutorialStatePtr tutoBattleBeginTurnFORGEWRIGHT;
    TutorialStatePtr tutoBattleBeginTurnCanUseSkillCognition;
    TutorialStatePtr tutoBattleDataAcquisition;
    TutorialStatePtr tutoBattleDeployment;
    TutorialStatePtr tutoBattleCanticle;
    TutorialStatePtr tutoBattleBeginTurnTroop;
    TutorialStatePtr tutoBattleAggroInMelee;
    TutorialStatePtr tutoBattleOpportunityVexilMove;
    TutorialStatePtr tutoBattleVessant;
    TutorialStatePtr tutoBattleReinforcement;
    TutorialStatePtr tutoBattleCognitionGauge;
    TutorialStatePtr tutoBattleNoMoreActions;
    TutorialStatePtr tutoBattleBossExplo;
    TutorialStatePtr tutoBattleDrudgeDie;
    TutorialStatePtr tutoBattleLumivellView;

    // Written directly only by code that sets a known value; the setter below bounds it.
    std::int32_t overallVexilCountdown = 0;
    // Unset in files older than the previewed countdown: read as the real one then.
    std::optional<std::int32_t> virtualOverallVexilCountdown;
    std::vector<MissionDataPtr> pendingMissions;
    std::vector<MissionDataPtr> missionsDone;
    // In the order unlocked; may hold a sector twice.
    std::vector<std::shared_ptr<Dungeon::Entities::SectorConfig>> unlockedSectors;
    // How often each glyph was found, in the order first found.
    std::vector<std::pair<std::shared_ptr<Dungeon::Exploration::Glyph>, std::int32_t>> glyphs;

    // The 49 tutorial states by field name, in declaration order.
    struct TutorialField {
        std::string_view name;
        TutorialStatePtr SaveDataStarholdStory::*state;
    };
    static const std::vector<TutorialField>& TutorialFields();

    // Tutorial flags.
    void EndIntroTutorial() { tutorialIntroEnded = true; }
    bool IsIntroTutorialEnded() const { return tutorialIntroEnded; }
    // Sets the flag and ends the six exploration-side states the tutorial mission played.
    void EndBackFromTutorial();
    bool IsBackFromTutorialEnded() const { return tutorialBackEnded; }
    // Replaces all 49 states with fresh ones.
    void SetTutorialPopupValue(bool isEnded);
    // The whole tutorial done at once: every popup ended, the starting currency and the first
    // two sectors.
    void SkipTutorial();

    // Countdown.
    std::int32_t OverallVexilCountdown() const { return overallVexilCountdown; }
    // Bounded to 0..100 while the current campaign's awakening option is on, else only
    // raised to 0.
    void OverallVexilCountdown(std::int32_t value);
    // The countdown held to its campaign bounds whatever the awakening option, for the readers
    // that use it as a percentage.
    int GetClampedOverallVexilCountdown() const;
    // Stores the real countdown first when unset.
    std::int32_t VirtualOverallVexilCountdown();
    void VirtualOverallVexilCountdown(std::int32_t value) { virtualOverallVexilCountdown = value; }

    // Missions.
    const std::vector<MissionDataPtr>& GetMissionsDone() const { return missionsDone; }
    // Done with success; a failed mission is not done.
    bool IsMissionDone(const Hub::Mission* mission) const;
    bool IsMissionAvailable(const std::shared_ptr<Hub::Mission>& mission);
    // Done records of that tileset, whatever their result.
    int GetNbMissions(TILESET tileset) const;
    // The alarm levels of the done records of that tileset, summed.
    int GetBossAwakeningPercentComplete(TILESET tileset) const;
    // Records a finished run: moves (or makes) the mission's record into the done list, moves
    // the countdowns by the run's final alarm level and rebuilds the offer.
    void AddMissionDone(const Hub::Deployment* deployment, const std::shared_ptr<Hub::Mission>& mission,
                        MISSION_STATE state);
    // Rebuilds the offer from the campaign's mission list; raising the gauges of the missions
    // still on offer by 1 to 3 each when asked.
    void UpdateMissionsState(bool increaseGauge);
    std::vector<MissionDataPtr>& GetPendingMissions() { return pendingMissions; }
    std::vector<MissionDataPtr> GetAvailableMissionsForCharacter(const UI::Character* character) const;

    // Sectors.
    void AddUnlockedSector(const std::shared_ptr<Dungeon::Entities::SectorConfig>& sector)
    {
        unlockedSectors.push_back(sector);
    }
    std::vector<std::shared_ptr<Dungeon::Entities::SectorConfig>>& GetUnlockedSectors() { return unlockedSectors; }
    // The sectors of the offered missions, each once in offer order, without those unlocked.
    std::vector<std::shared_ptr<Dungeon::Entities::SectorConfig>> GetSectorsToUnlock() const;

    // Promised rewards.
    bool BlueprintAlreadyPicked(const Hub::Blueprint* blueprint) const;
    bool ShipSkillAlreadyPicked(const Hub::ShipSkill* shipSkill) const;
    bool TroopBlueprintAlreadyPicked(const Hub::TroopBlueprint* troopBlueprint) const;
    // The rewards promised by the mission's first pending record, read when walked.
    Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::Blueprint>>
    GetPendingMissionRewardBlueprints(std::shared_ptr<Hub::Mission> mission) const;
    Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::ShipSkill>>
    GetPendingMissionRewardShipSkills(std::shared_ptr<Hub::Mission> mission) const;
    Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::TroopBlueprint>>
    GetPendingMissionRewardTroopBlueprints(std::shared_ptr<Hub::Mission> mission) const;

    // Glyphs.
    void IncreaseGlyph(const std::shared_ptr<Dungeon::Exploration::Glyph>& glyph);
    // -1 for no glyph, 0 for one never found.
    int GetGlyphCount(const Dungeon::Exploration::Glyph* glyph) const;

    void SetDefaultValues() override;
    void DataLoaded() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // The first pending record of that mission, or end.
    std::vector<MissionDataPtr>::iterator FindPending(const Hub::Mission* mission);
    std::vector<MissionDataPtr>::const_iterator FindPending(const Hub::Mission* mission) const;
    bool HasRecordDone(const Hub::Mission* mission) const;

    template <class T>
    bool AlreadyPicked(const T* item, std::vector<std::shared_ptr<T>> Hub::MissionData::*list) const;
    template <class T>
    Dungeon::Entities::LiveSequence<std::shared_ptr<T>>
    PendingRewards(std::shared_ptr<Hub::Mission> mission, std::vector<std::shared_ptr<T>> Hub::MissionData::*list) const;
};

} // namespace Cindral::Saves
