/*
 * Checks which missions a MissionConfig offers, in which order, and that the sequence it returns
 * is live. The sequence is taken once and walked three times, while the option behind it is
 * switched on and the campaign is then unloaded.
 */
#include "saves/StoryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SaveTests {
namespace {

class MissionConfigTest : public StoryTest {
protected:
    // Copies the names into a plain vector, so each call is one fresh walk of the sequence.
    static std::vector<std::string> Names(const Cindral::Dungeon::Entities::LiveSequence<std::shared_ptr<Mission>>& missions)
    {
        std::vector<std::string> names;
        for (const auto& mission : missions) names.push_back(mission->name);
        return names;
    }
};

TEST_F(MissionConfigTest, TheSecondPacksMissionsComeOnlyWithItsOptionReadWhenWalked)
{
    const auto& config = *missions->missions;
    const auto available = config.GetAllAvailableMissions();
    const std::vector<std::string> withoutPack = {"Mission_Sethnar_01",    "Mission_Sethnar_02",   "Mission_Morkhal_01",
                                                  "Mission_Morkhal_Boss",  "Mission_Sethnar_Boss", "Mission_Tirzhel_Boss",
                                                  "Mission_Ashbarad_Boss", "Mission_Quthran_Boss", "Mission_Velkhor_Final"};
    EXPECT_EQ(Names(available), withoutPack);
    // Adds a tenth mission to the nine, third from the start of the list plus one: after
    // Mission_Morkhal_01, not at the end.
    Hub().Settings().SchismarDlc(true);
    EXPECT_EQ(Names(available), (std::vector<std::string>{"Mission_Sethnar_01", "Mission_Sethnar_02", "Mission_Morkhal_01",
                                                          "Mission_Schismar_X1", "Mission_Morkhal_Boss", "Mission_Sethnar_Boss",
                                                          "Mission_Tirzhel_Boss", "Mission_Ashbarad_Boss", "Mission_Quthran_Boss",
                                                          "Mission_Velkhor_Final"}))
        << "the option is read at each walk";
    // The option was never switched back, so only the missing campaign can turn it off.
    SaveManager::Unload();
    EXPECT_EQ(Names(available), withoutPack) << "outside a campaign the option is off";

    EXPECT_EQ(config.GetFirstMission(), Named("Mission_Sethnar_01"));
    // A config without missions gives an empty pointer.
    EXPECT_FALSE(Cindral::Hub::MissionConfig().GetFirstMission());
}

} // namespace
} // namespace SaveTests
