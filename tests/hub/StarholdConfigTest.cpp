#include "saves/StoryFixture.h"

#include "saves/SaveDataStarholdResources.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

class StarholdConfigTest : public StoryTest {
protected:
    StarholdConfigTest()
    {
        StarholdConfig::OnCountdownValueChanged.Add([this](float value) { heard.push_back("countdown " + std::to_string(static_cast<int>(value))); });
        StarholdConfig::OnResourceDataValueChanged.Add([this](int value) { heard.push_back("currency " + std::to_string(value)); });
    }
    std::vector<std::string> heard;
};

TEST_F(StarholdConfigTest, AddingToTheCountdownMovesThePreviewByAtLeastThreeAndTheRealOneByTheAmount)
{
    const struct {
        bool awakening;
        int before;
        int amount;
        int virtualAfter;
        int realAfter;
    } cases[] = {
        {true, 98, 5, 103, 100},  // the real one is bounded, the preview is not
        {true, 10, 1, 13, 11},
        {true, 10, 0, 13, 10},
        {false, 98, 5, 103, 103},
        {true, 10, -4, 13, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        heard.clear();
        Hub().Settings().Awakening(c.awakening);
        TheStory().overallVexilCountdown = c.before;
        TheStory().VirtualOverallVexilCountdown(c.before);
        StarholdConfig::AddOverallVexilCountdown(c.amount);
        EXPECT_EQ(TheStory().VirtualOverallVexilCountdown(), c.virtualAfter);
        EXPECT_EQ(StarholdConfig::OverallVexilCountdown(), c.realAfter);
        EXPECT_EQ(heard, (std::vector<std::string>{"countdown " + std::to_string(c.realAfter)})) << "the value stored";
    }
}

TEST_F(StarholdConfigTest, TheCurrencyStoresNoNegativeAmountButAnnouncesTheAmountGiven)
{
    StarholdConfig::ResourceDataOwned(120);
    StarholdConfig::ResourceDataOwned(-50);
    EXPECT_EQ(Hub().resources->data, 0);
    EXPECT_EQ(StarholdConfig::ResourceDataOwned(), 0);
    StarholdConfig::PreviewResourceDataOwned(150);
    EXPECT_EQ(Hub().resources->data, 0) << "a preview stores nothing";
    EXPECT_EQ(heard, (std::vector<std::string>{"currency 120", "currency -50", "currency 150"}));
}

TEST_F(StarholdConfigTest, RefreshAnnouncesTheStoredCountdownThenTheStoredCurrency)
{
    Hub().resources->data = 75;
    TheStory().overallVexilCountdown = 12;
    StarholdConfig::ForceRefresh();
    EXPECT_EQ(heard, (std::vector<std::string>{"countdown 12", "currency 75"}));
}

TEST_F(StarholdConfigTest, WithoutACampaignNothingIsStoredOrAnnounced)
{
    SaveManager::Unload();
    StarholdConfig::ResourceDataOwned(40);
    StarholdConfig::OverallVexilCountdown(40);
    StarholdConfig::AddOverallVexilCountdown(4);
    StarholdConfig::ForceRefresh();
    EXPECT_EQ(StarholdConfig::ResourceDataOwned(), 0);
    EXPECT_EQ(StarholdConfig::OverallVexilCountdown(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Hub().resources->data, 0) << "the campaign no longer current is left alone";
}

TEST_F(StarholdConfigTest, CountdownsAtTheEndOfTheIntRangeStopThereInsteadOfWrapping)
{
    Hub().Settings().Awakening(false);
    constexpr int top = std::numeric_limits<int>::max();
    TheStory().overallVexilCountdown = top - 1;
    TheStory().VirtualOverallVexilCountdown(top - 1);
    StarholdConfig::AddOverallVexilCountdown(5);
    EXPECT_EQ(TheStory().VirtualOverallVexilCountdown(), top);
    EXPECT_EQ(TheStory().overallVexilCountdown, top);
}

} // namespace
} // namespace SaveTests
