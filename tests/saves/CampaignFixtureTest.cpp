/*
 * Round-trips a hub story value through the campaign's save slot and the current-campaign pointer.
 */
#include "CampaignFixture.h"

#include "saves/SaveDataStarholdStory.h"

namespace SaveTests {
namespace {

TEST_F(CampaignTest, ACampaignSavedAndLoadedIsTheCurrentOneAgain)
{
    ASSERT_EQ(SaveManager::Get(), campaign.get());
    Hub().story->overallVexilCountdown = 42;
    // If loading fails, this is still the old campaign, already holding 42.
    const auto loaded = SaveAndLoad();
    ASSERT_EQ(SaveManager::Get(), loaded.get());
    EXPECT_EQ(loaded->dataStarhold->story->overallVexilCountdown, 42);
}

} // namespace
} // namespace SaveTests
