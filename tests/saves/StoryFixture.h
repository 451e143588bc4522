/*
 * Extends the campaign fixture by loading the story's missions and sectors from content by name,
 * and gives tests short helpers that append mission records to the current story. The helpers
 * reach the story through the hub on each call, so they work on the record of the campaign that is
 * current in the fixture. Static hooks are changed in the constructor and put back in the
 * destructor, so they don't carry over into the next test.
 */
#pragma once

// A campaign whose story record the tests drive: the story's mission list, both sectors in the
// content registry, no reward draw and no listeners left behind.

#include "CampaignFixture.h"

#include "entities/SectorConfig.h"
#include "hub/MissionData.h"
#include "hub/StarholdConfig.h"
#include "saves/SaveDataStarholdStory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SaveTests {

class StoryTest : public CampaignTest {
protected:
    using Mission = Cindral::Hub::Mission;
    using MissionData = Cindral::Hub::MissionData;
    using MISSION_STATE = MissionData::MISSION_STATE;
    using SectorConfig = Cindral::Dungeon::Entities::SectorConfig;
    using StarholdConfig = Cindral::Hub::StarholdConfig;
    using Story = Cindral::Saves::SaveDataStarholdStory;
    using TILESET = Story::TILESET;

    StoryTest()
    {
        missions->missions = content.Named<Cindral::Hub::MissionConfig>("MissionConfig_Story");
        sethnar = content.Named<SectorConfig>("Sector_Sethnar");
        morkhal = content.Named<SectorConfig>("Sector_Morkhal");
        cindral->sectorConfigs = {sethnar, morkhal};
        cindral->morkhalSector = morkhal;
        cindral->sethnarSector = sethnar;
        // Static, so it outlives this object; the destructor sets it to SetupRewards again.
        MissionData::rewardDraw = nullptr;
    }
    ~StoryTest() override
    {
        MissionData::rewardDraw = &MissionData::SetupRewards;
        // Tests add listeners that capture their own locals by reference, so these must be gone
        // before another test raises the event.
        StarholdConfig::OnCountdownValueChanged.Clear();
        StarholdConfig::OnResourceDataValueChanged.Clear();
    }

    // A reference taken before a load doesn't show the loaded record, so fetch it again
    // afterwards.
    Story& TheStory() { return *Hub().story; }

    std::shared_ptr<Mission> Named(std::string_view name)
    {
        auto mission = content.Named<Mission>(name);
        // Reports the missing asset but doesn't stop the test, so the caller then gets null.
        EXPECT_TRUE(mission) << "no mission " << name;
        return mission;
    }

    // A record of that mission appended to the done list.
    std::shared_ptr<MissionData> Done(std::string_view name, MISSION_STATE state = MISSION_STATE::SUCCESS)
    {
        auto record = std::make_shared<MissionData>(Named(name), state);
        TheStory().missionsDone.push_back(record);
        return record;
    }
    std::shared_ptr<MissionData> Pending(std::string_view name)
    {
        auto record = std::make_shared<MissionData>(Named(name), MISSION_STATE::PENDING);
        TheStory().pendingMissions.push_back(record);
        return record;
    }

    static std::vector<std::string> Names(const std::vector<std::shared_ptr<MissionData>>& records)
    {
        std::vector<std::string> names;
        // A null record still adds an entry, so names keep the positions of their records.
        for (const auto& record : records) names.push_back(record && record->mission ? record->mission->name : "<none>");
        return names;
    }

    std::shared_ptr<SectorConfig> sethnar;
    std::shared_ptr<SectorConfig> morkhal;
};

} // namespace SaveTests
