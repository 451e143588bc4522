/*
 * Checks how the hub's countdown and currency are stored, bounded and announced, and how a
 * commander's next level is priced. The fixture turns each announcement into a line of text in one
 * shared list, so a test compares values, number and order of events at once. The price table
 * tests at the end need no campaign: they fill a table by hand or load one from a written folder.
 */
#include "saves/StoryFixture.h"
#include "support/DefinitionFolder.h"

#include "hub/ForgewrightData.h"
#include "hub/ForgewrightXP.h"
#include "saves/SaveDataStarholdResources.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

class StarholdConfigTest : public StoryTest {
protected:
    // Both handlers capture this, so they are valid only while the fixture lives. The countdown
    // arrives as a float and is cut to an int, so 12.0 is noted as "countdown 12".
    StarholdConfigTest()
    {
        StarholdConfig::OnCountdownValueChanged.Add([this](float value) { heard.push_back("countdown " + std::to_string(static_cast<int>(value))); });
        StarholdConfig::OnResourceDataValueChanged.Add([this](int value) { heard.push_back("currency " + std::to_string(value)); });
    }
    std::vector<std::string> heard;
};

TEST_F(StarholdConfigTest, AddingToTheCountdownMovesThePreviewByAtLeastThreeAndTheRealOneByTheAmount)
{
    // The preview moves by the larger of the amount and 3, so 10 - 4 still previews 13 while the
    // real countdown drops to 6. The real one stops at 100 only with awakening on: 98 + 5 gives
    // 100 with it, 103 without.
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
        // Both countdowns need the same start, since each moves from its own value. Neither
        // assignment may announce anything, as the list compared below must hold a single entry.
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
    // A positive amount goes in first, so the 0 read afterwards comes from the negative amount and
    // not from an untouched field.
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
    // Written straight to the fields, past the announcing setters, so both entries heard come from
    // the refresh.
    Hub().resources->data = 75;
    TheStory().overallVexilCountdown = 12;
    StarholdConfig::ForceRefresh();
    EXPECT_EQ(heard, (std::vector<std::string>{"countdown 12", "currency 75"}));
}

TEST_F(StarholdConfigTest, WithoutACampaignNothingIsStoredOrAnnounced)
{
    // The handlers stay subscribed and the old campaign's data can still be read, so silence and
    // an unchanged 0 show that the calls did nothing.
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
    // With awakening on, the bound of 100 would hide the int limit for the real countdown.
    Hub().Settings().Awakening(false);
    constexpr int top = std::numeric_limits<int>::max();
    TheStory().overallVexilCountdown = top - 1;
    TheStory().VirtualOverallVexilCountdown(top - 1);
    StarholdConfig::AddOverallVexilCountdown(5);
    EXPECT_EQ(TheStory().VirtualOverallVexilCountdown(), top);
    EXPECT_EQ(TheStory().overallVexilCountdown, top);
}

TEST_F(StarholdConfigTest, ACommanderCanLevelUpWhenTheCurrencyPaysTheNextLevelsPriceExactlyOrMore)
{
    auto prices = content.Named<Cindral::Hub::ForgewrightXP>("ForgewrightXP_Default");
    ASSERT_NE(prices, nullptr);
    // Must stop the test here on a shorter table, because values[2] is read below.
    ASSERT_GE(prices->values.size(), 3u);
    cindral->forgewrightXpConfig = prices;
    Cindral::Hub::ForgewrightData commander;
    commander.level = 1;
    // A commander at level 1 pays the entry at index level + 1, here 2.
    const int price = prices->values[2];
    const struct {
        int owned;
        bool can;
    } cases[] = {{price, true}, {price - 1, false}, {price + 50, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        Hub().resources->data = c.owned;
        EXPECT_EQ(StarholdConfig::CanLevelUp(commander), c.can);
    }
    cindral->forgewrightXpConfig = nullptr;
    // Far more than enough currency, so the refusal can only come from the missing table.
    Hub().resources->data = 100000;
    EXPECT_FALSE(StarholdConfig::CanLevelUp(commander)) << "no price table, no level to buy";
}

TEST(ForgewrightXPTest, TheNextLevelsPriceIsTheEntryAfterTheLevelCappedAtTheLast)
{
    Cindral::Hub::ForgewrightXP prices;
    prices.values = {40, 60, 90};
    // The index is level + 1 held within 0 to 2: level -7 gives -6, raised to 0, price 40; level
    // 30 gives 31, lowered to 2, price 90.
    const struct {
        int level;
        int price;
    } cases[] = {{-1, 40}, {-7, 40}, {0, 60}, {1, 90}, {2, 90}, {30, 90}};
    for (const auto& c : cases) EXPECT_EQ(prices.GetXPForNextLevel(c.level), c.price) << c.level;
    prices.values.clear();
    EXPECT_EQ(prices.GetXPForNextLevel(0), 0) << "an empty table";
}

TEST(ForgewrightXPTest, AnEmptyPriceTableIsALoadErrorNamingItsFileAndField)
{
    DefinitionFolder folder;
    folder.Write("ForgewrightXP", "ForgewrightXP_Empty", R"("values": [])");
    // A valid table beside the empty one shows that the error rejects just the faulty definition
    // and the rest of the folder still loads.
    folder.Write("ForgewrightXP", "ForgewrightXP_Two", R"("values": [10, 20])");
    folder.Load();
    EXPECT_TRUE(folder.ErrorNames("ForgewrightXP_Empty"));
    EXPECT_TRUE(folder.ErrorNames("values"));
    EXPECT_EQ(folder.registry.FindByName("ForgewrightXP", "ForgewrightXP_Empty"), nullptr);
    EXPECT_NE(folder.registry.FindByName("ForgewrightXP", "ForgewrightXP_Two"), nullptr);
}

} // namespace
} // namespace SaveTests
