// The shipped campaign's missions, offered as the story record's rules decide, from a new game to
// the final mission, without playing the battles: each mission taken is recorded as won through
// the hub's own call, as the report screen does after a run.

#include "../support/GameContent.h"
#include "../support/LogCapture.h"

#include "entities/CindralLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionData.h"
#include "hub/MissionLibrary.h"
#include "platform/core/Application.h"
#include "saves/GameConfig.h"
#include "saves/GameNewSaveState.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/Character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Hub::Mission;
using Cindral::Hub::MissionData;
using Cindral::Saves::SaveDataStarholdStory;
using MissionPtr = std::shared_ptr<Mission>;

// The shipped configuration scene's libraries live, and a new campaign started as New game
// with "Skip the tutorial" starts it.
class CampaignOfferRoadTest : public ::testing::Test {
protected:
    CampaignOfferRoadTest()
    {
        EXPECT_TRUE(content.result.Ok()) << content.result.errors.front();
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_NE(app.Scenes().LoadScene("Config"), nullptr);
        app.Tick();
    }
    ~CampaignOfferRoadTest() override
    {
        Cindral::Saves::SaveManager::Unload();
        // The configuration scene's set-up made its context system the current one.
        Brasswick::GameSystems::Contexts::GameContextSystem::SetInstance(nullptr);
    }

    SaveDataStarholdStory& NewCampaign(bool schismar)
    {
        Cindral::Boot::GameNewSaveState::Data options;
        options.skipTutorial = true;
        options.schismarDlc = schismar;
        Cindral::Boot::GameNewSaveState::NewGame(options);
        auto& hub = *Cindral::Saves::SaveManager::Get()->dataStarhold;
        hub.SkipTutorial();
        // The mission screen rebuilds the offer when it is set up.
        hub.story->UpdateMissionsState(false);
        return *hub.story;
    }

    // The campaign's missions as the hub enumerates them for this campaign.
    static std::vector<MissionPtr> CampaignMissions()
    {
        std::vector<MissionPtr> missions;
        for (const auto& mission : Cindral::Boot::GameConfig::GetMissionConfig()->GetAllAvailableMissions()) {
            missions.push_back(mission);
        }
        return missions;
    }

    static Cindral::Dungeon::Entities::StoryLibrary& Story() { return *Cindral::Dungeon::Entities::StoryLibrary::Instance(); }

    static std::string EndingOf(const SaveDataStarholdStory& story)
    {
        const auto allDone = [&story](const std::vector<MissionPtr>& missions) {
            return std::all_of(missions.begin(), missions.end(),
                               [&story](const MissionPtr& mission) { return story.IsMissionDone(mission.get()); });
        };
        if (allDone(Story().malvessaMissions)) return "malvessa";
        if (allDone(Story().teloranMissions)) return "teloran";
        return "default";
    }

    static std::string Joined(const std::vector<MissionPtr>& missions)
    {
        std::string text;
        for (const auto& mission : missions) text += (text.empty() ? "" : ", ") + mission->name;
        return text;
    }

    LogCapture logs;
    GameContent content{CINDRAL_SOURCE_CONTENT_DIR};
    Brasswick::Engine::Application app{CINDRAL_SOURCE_CONTENT_DIR};
};

// What is tested: every mission of the shipped campaign is offered, lords after three missions of
// their sector, the final mission last, and each ending follows from the side missions taken.
// Actions: from a new game with the tutorial skipped, take the first offered mission the row's
// player does not pass over and record it won, until the final mission is won.
// Expected: the row's ending; over all rows, every campaign mission was offered at some point.
TEST_F(CampaignOfferRoadTest, EveryMissionIsOfferedAndEachEndingFollowsTheSideMissionsTaken)
{
    const MissionPtr final = Story().lordVelkhorMission;
    ASSERT_NE(final, nullptr);
    const std::vector<MissionPtr> lords = {Story().lordSethnarMission, Story().lordMorkhalMission, Story().lordTirzhelMission,
                                           Story().lordQuthranMission, Story().lordAshbaradMission};
    // The endings' lists are the missions their characters give.
    for (const auto& [list, giver] : {std::pair{&Story().malvessaMissions, "Character_Malvessa"},
                                      std::pair{&Story().teloranMissions, "Character_Teloran"}}) {
        ASSERT_FALSE(list->empty()) << giver;
        for (const auto& mission : *list) {
            ASSERT_NE(mission->missionGiver, nullptr) << mission->name;
            EXPECT_EQ(mission->missionGiver->name, giver) << mission->name;
        }
    }

    const struct {
        const char* ending;
        bool schismar;
        std::set<std::string> passedOver;  // givers whose missions the player never takes
    } rows[] = {
        {"default", false, {"Character_Malvessa", "Character_Teloran"}},
        {"teloran", false, {"Character_Malvessa"}},
        {"malvessa", false, {"Character_Teloran"}},
        {"malvessa", true, {}},
    };
    std::set<const Mission*> everOffered;
    std::set<const Mission*> campaign;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.ending) + (row.schismar ? ", second pack on" : ""));
        SaveDataStarholdStory& story = NewCampaign(row.schismar);
        const auto missions = CampaignMissions();
        for (const auto& mission : missions) campaign.insert(mission.get());
        std::set<const Mission*> offered;
        const auto noteOffer = [&] {
            for (const auto& record : story.GetPendingMissions()) offered.insert(record->mission.get());
        };
        noteOffer();
        const auto passedOver = [&row](const Mission& mission) {
            return mission.missionGiver && row.passedOver.count(mission.missionGiver->name) > 0;
        };
        std::vector<MissionPtr> taken;
        bool finished = false;
        for (std::size_t step = 0; step <= missions.size() && !finished; ++step) {
            const auto& pending = story.GetPendingMissions();
            const auto next = std::find_if(pending.begin(), pending.end(), [&](const std::shared_ptr<MissionData>& record) {
                return !passedOver(*record->mission);
            });
            ASSERT_NE(next, pending.end()) << "nothing left to play after " << Joined(taken);
            const MissionPtr mission = (*next)->mission;
            if (mission->isSectorBoss && mission != final) {
                EXPECT_GE(story.GetNbMissions(mission->tileset), 3) << mission->name << " offered before three of its sector";
            }
            if (mission == final) {
                for (const auto& lord : lords) EXPECT_TRUE(story.IsMissionDone(lord.get())) << lord->name << " still standing";
                // Whatever else the player takes is behind it: the final mission comes last.
                for (const auto& other : missions) {
                    if (other != final && !passedOver(*other)) {
                        EXPECT_TRUE(story.IsMissionDone(other.get())) << other->name << " left behind the final mission";
                    }
                }
                finished = true;
            }
            taken.push_back(mission);
            story.AddMissionDone(nullptr, mission, MissionData::MISSION_STATE::SUCCESS);
            // The campaign ends with the final mission: what it would offer after is no offer.
            if (!finished) noteOffer();
            // The report screen unlocks the sector of every new offer.
            for (const auto& sector : story.GetSectorsToUnlock()) story.AddUnlockedSector(sector);
        }
        ASSERT_TRUE(finished) << "the final mission was never taken: " << Joined(taken);
        EXPECT_EQ(EndingOf(story), row.ending) << Joined(taken);
        // Every tomb a mission is played in has been unlocked on the way.
        for (const auto& mission : taken) {
            const auto sector = Cindral::Dungeon::Entities::CindralLibrary::Instance()->GetSectorConfig(mission->tileset);
            if (!sector) continue;
            const auto& unlocked = story.GetUnlockedSectors();
            EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), sector), unlocked.end()) << mission->name << "'s sector is still locked";
        }
        everOffered.insert(offered.begin(), offered.end());
    }
    for (const Mission* mission : campaign) {
        EXPECT_TRUE(everOffered.count(mission)) << mission->name << " is never offered";
    }
    EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Error), 0) << logs.Text();
}

// What is tested: a campaign played loud wakes its tomb before the lords are down, and the offer
// then narrows to the final mission instead of leaving nothing to play.
// Actions: with the awakening option on (a new game's default), take the first offered mission
// each time and record it won at the gauge's highest alarm level.
// Expected: the offer is never empty; once the countdown reaches 100 it holds the final mission
// alone, with lords still standing, and the final mission is taken.
TEST_F(CampaignOfferRoadTest, AFullyAwakeTombForcesTheFinalMissionWithLordsStillStanding)
{
    using Gauge = Cindral::Dungeon::Exploration::DungeonAwakeGauge;
    SaveDataStarholdStory& story = NewCampaign(false);
    ASSERT_TRUE(Cindral::Saves::SaveManager::Get()->dataStarhold->Settings().Awakening());
    const MissionPtr final = Story().lordVelkhorMission;
    ASSERT_NE(final, nullptr);
    Cindral::Hub::Deployment loud;
    loud.awakeGauge = std::make_shared<Gauge>();
    loud.awakeGauge->SetAwakeValue(Gauge::LEVEL_7);
    bool forced = false;
    std::vector<MissionPtr> taken;
    while (taken.empty() || taken.back() != final) {
        ASSERT_LT(taken.size(), CampaignMissions().size()) << Joined(taken);
        const auto& pending = story.GetPendingMissions();
        ASSERT_FALSE(pending.empty()) << "nothing to play after " << Joined(taken);
        if (story.OverallVexilCountdown() >= 100) {
            ASSERT_EQ(pending.size(), 1u) << Joined(taken);
            EXPECT_EQ(pending.front()->mission, final);
            forced = !story.IsMissionDone(Story().lordAshbaradMission.get());
        }
        taken.push_back(pending.front()->mission);
        story.AddMissionDone(&loud, taken.back(), MissionData::MISSION_STATE::SUCCESS);
    }
    EXPECT_TRUE(forced) << "the tomb woke only after the lords: " << Joined(taken);
}

// What is tested: the campaign list holds every mission a player can play and none that only
// tests use.
// Actions: read the shipped campaign list.
// Expected: every lord's mission and the final one are listed once; no test-only mission is.
TEST_F(CampaignOfferRoadTest, TheCampaignListsEveryPlayableMissionOnce)
{
    const auto config = Cindral::Boot::GameConfig::GetMissionConfig();
    ASSERT_NE(config, nullptr);
    std::map<const Mission*, int> listed;
    for (const auto& mission : config->missions) ++listed[mission.get()];
    for (const auto& [mission, count] : listed) {
        ASSERT_NE(mission, nullptr) << "an empty entry in the campaign list";
        EXPECT_EQ(count, 1) << mission->name << " listed twice";
    }
    for (const auto& mission : {Story().lordSethnarMission, Story().lordMorkhalMission, Story().lordTirzhelMission,
                                Story().lordQuthranMission, Story().lordAshbaradMission, Story().lordVelkhorMission}) {
        ASSERT_NE(mission, nullptr);
        EXPECT_TRUE(listed.count(mission.get())) << mission->name << " is not in the campaign";
    }
    for (const char* testOnly : {"Mission_DrawOneBlueprint", "Mission_DrawTwinBlueprints", "Mission_TestMission", "Mission_Tutorial"}) {
        const bool inCampaign = std::any_of(listed.begin(), listed.end(), [testOnly](const auto& entry) { return entry.first->name == testOnly; });
        EXPECT_FALSE(inCampaign) << testOnly << " is not a campaign mission";
    }
    // Each tomb before the final one holds at least three missions besides its lord's.
    std::map<int, int> perTileset;
    for (const auto& [mission, count] : listed) {
        if (!mission->isSectorBoss && !mission->isDlcSchismar) ++perTileset[static_cast<int>(mission->tileset)];
    }
    for (int tileset = 1; tileset <= 5; ++tileset) EXPECT_GE(perTileset[tileset], 3) << "tileset " << tileset;
}

} // namespace
} // namespace SaveTests
