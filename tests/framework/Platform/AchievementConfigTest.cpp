/*
 * Checks the achievement table and the rule that can block unlocks. One test compares five entries
 * field by field, another walks the whole table and derives the expected names from the index, and
 * a third drives the unlock constraint through a replaceable campaign callback. That callback is
 * static state, so the test that sets it puts the empty default back before it ends.
 */
#include "framework/Platform/AchievementConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace Brasswick::Platform {
namespace {

TEST(AchievementConfigTest, SpotChecks)
{
    struct Case {
        const PlatformAchievement& entry;
        const char* name;
        const char* originId;
        const char* googlePlayId;
        const char* title;
        const char* description;
    };
    // The origin ids do not follow the numbering: ACH_BASE_11 has 23 and ACH_BASE_21 has 19.
    // ACH_BASE_14 has an empty title and Google Play id, and its own name as description.
    const Case cases[] = {
        {AchievementConfig::ACH_BASE_1(), "ACH_BASE_1", "1", "ACH_BASE_1", "This is only the beginning",
         "Survive the first mission"},
        {AchievementConfig::ACH_BASE_11(), "ACH_BASE_11", "23", "ACH_BASE_11", "False God",
         "Find and unlock a hidden moment"},
        {AchievementConfig::ACH_BASE_14(), "ACH_BASE_14", "0", "", "", "ACH_BASE_14"},
        {AchievementConfig::ACH_BASE_21(), "ACH_BASE_21", "19", "ACH_BASE_21", "Ding Dong Velkhor's Gone",
         "Defeat Velkhor"},
        {AchievementConfig::ACH_BASE_35(), "ACH_BASE_35", "32", "ACH_BASE_35", "Purge the Schismar",
         "Complete the game with the Schismar content activated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry.steamId, c.name);
        EXPECT_EQ(c.entry.gogId, c.name);
        EXPECT_EQ(c.entry.appleStoreId, c.name);
        EXPECT_EQ(c.entry.originId, c.originId);
        EXPECT_EQ(c.entry.googlePlayId, c.googlePlayId);
        EXPECT_EQ(c.entry.title, c.title);
        EXPECT_EQ(c.entry.description, c.description);
    }
}

TEST(AchievementConfigTest, ThirtyFiveEntriesNamedInOrderWithDistinctOriginIds)
{
    const auto& entries = AchievementConfig::Entries();
    ASSERT_EQ(entries.size(), 35u);
    std::set<std::string> originIds;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Index 0 gives ACH_BASE_1 and index 34 gives ACH_BASE_35, so a swapped or missing entry
        // shows up by name.
        const std::string name = "ACH_BASE_" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        EXPECT_EQ(entries[i].steamId, name);
        EXPECT_EQ(entries[i].gogId, name);
        EXPECT_EQ(entries[i].appleStoreId, name);
        // Index 13 is ACH_BASE_14, the one entry without a Google Play id.
        EXPECT_EQ(entries[i].googlePlayId, i == 13 ? "" : name);
        EXPECT_FALSE(entries[i].description.empty());
        // The set drops duplicates, so one repeated id would leave 34 in it.
        originIds.insert(entries[i].originId);
    }
    // The second PC store numbers them 0 to 34, each once.
    EXPECT_EQ(originIds.size(), 35u);
}

TEST(AchievementConfigTest, UnlockConstraintHoldsOnlyWhenTheCampaignDisablesAchievements)
{
    struct Case {
        const char* label;
        std::optional<bool> campaign;
        bool expected;
    };
    const Case cases[] = {
        {"achievements disabled", true, true},
        {"achievements enabled", false, false},
        {"no campaign, hub or settings record", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The callback refers to the loop's current case, so it must be replaced or cleared before
        // that case is gone.
        AchievementConfig::SetCampaignRule([&] { return c.campaign; });
        EXPECT_EQ(AchievementConfig::AchievementUnlockConstraint(), c.expected);
    }
    AchievementConfig::SetCampaignRule({});
    EXPECT_FALSE(AchievementConfig::AchievementUnlockConstraint()) << "the default is no campaign";
}

} // namespace
} // namespace Brasswick::Platform
