/*
 * Checks the save records on their own, without the save folders: which parts exist before and
 * after the defaults are asked for, and how the campaign options behave when a text lacks them.
 * Texts go through SaveTypes::GetSerializer() in both directions, and Write turns a settings
 * record into JSON so that a test can look for a field. The option getters store their default on
 * first read, so the order of reads and writes inside a test is part of what it checks.
 */
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Cindral::Saves;

// EXPECT is used because ASSERT cannot be used in a function that returns a value; after a refused
// record the caller still gets whatever text the serializer left in out.
std::string Write(std::shared_ptr<SaveDataStarholdSettings> settings)
{
    Brasswick::Engine::SerializedData out;
    EXPECT_TRUE(SaveTypes::GetSerializer().Serialize(settings, out).ok);
    return out.json;
}

TEST(SaveRecordsTest, DefaultsComeOnlyFromGetDefault)
{
    SaveDataStarhold bare;
    EXPECT_FALSE(bare.settings);
    EXPECT_FALSE(bare.tech);
    EXPECT_FALSE(bare.story);
    // Settings() creates the record it returns, so the null check on settings has to come before
    // this call and the non-null one after it.
    EXPECT_FALSE(bare.Settings().IronmanMod()) << "the options are created when missing";
    EXPECT_TRUE(bare.settings);

    auto hub = SaveDataStarhold::GetDefault();
    ASSERT_TRUE(hub->settings && hub->tech && hub->story);
    EXPECT_EQ(hub->Settings().NoctrineModifier(), 0);
    EXPECT_EQ(hub->tech->reduceTroopDeploymentCost, 0.0f);
    EXPECT_EQ(hub->story->overallVexilCountdown, 0);

    auto dungeon = SaveDataDungeon::GetDefault();
    ASSERT_TRUE(dungeon->state);
    EXPECT_FALSE(dungeon->state->mission);
    auto battle = SaveDataBattle::GetDefault();
    ASSERT_TRUE(battle->state);
    EXPECT_FALSE(battle->state->battleData);
}

TEST(SaveRecordsTest, OptionMissingFromAnOlderFileReadsAsItsDefaultAndIsStoredThen)
{
    std::shared_ptr<SaveDataStarholdSettings> settings;
    const std::string older = R"({"$id": 1, "$type": "SaveDataStarholdSettings", "noctrineModifier": 25})";
    ASSERT_TRUE(SaveTypes::GetSerializer().Deserialize(older, {}, settings).ok);
    ASSERT_TRUE(settings);
    // This write has to come before the getters below: IronmanMod() stores false when the option
    // is unset, and from then on the field appears in the text.
    EXPECT_EQ(Write(settings).find("ironmanMod"), std::string::npos) << "unset options are not written";
    EXPECT_EQ(settings->NoctrineModifier(), 25);
    EXPECT_FALSE(settings->IronmanMod());
    EXPECT_NE(Write(settings).find(R"("ironmanMod":false)"), std::string::npos);

    settings->IronmanMod(true);
    std::shared_ptr<SaveDataStarholdSettings> copy;
    ASSERT_TRUE(SaveTypes::GetSerializer().Deserialize(Write(settings), {}, copy).ok);
    EXPECT_TRUE(copy->IronmanMod());
    EXPECT_EQ(copy->NoctrineModifier(), 25);
}

TEST(SaveRecordsTest, CampaignOptionsRoundTripUnderTheirFieldNames)
{
    using DIFFICULTY = SaveDataStarholdSettings::DIFFICULTY;
    auto settings = std::make_shared<SaveDataStarholdSettings>();
    settings->Difficulty(DIFFICULTY::HARD);
    settings->AwakeningRoom(4);
    settings->ExtraVexil(-15);
    settings->VexilLife(35);
    settings->ExtraFight(2);
    // 0 differs from the 300 that an absent noctrineStart reads as, so the check on the copy can
    // tell a stored zero from a missing one.
    settings->NoctrineStart(0);
    settings->NoctrineModifier(10);
    const std::string written = Write(settings);
    for (const char* field : {R"("difficulty":2)", R"("awakeningRoom":4)", R"("extraVexil":-15)", R"("vexilLife":35)",
                              R"("extraFight":2)", R"("noctrineStart":0)", R"("noctrineModifier":10)"}) {
        EXPECT_NE(written.find(field), std::string::npos) << field << " in " << written;
    }

    std::shared_ptr<SaveDataStarholdSettings> copy;
    ASSERT_TRUE(SaveTypes::GetSerializer().Deserialize(written, {}, copy).ok);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Difficulty(), DIFFICULTY::HARD);
    EXPECT_EQ(copy->AwakeningRoom(), 4);
    EXPECT_EQ(copy->ExtraVexil(), -15);
    EXPECT_EQ(copy->VexilLife(), 35);
    EXPECT_EQ(copy->ExtraFight(), 2);
    EXPECT_EQ(copy->NoctrineStart(), 0) << "a stored 0 is not taken for a missing option";
    EXPECT_EQ(copy->NoctrineModifier(), 10);
}

TEST(SaveRecordsTest, CampaignOptionsMissingFromAFileReadAsTheirDefaults)
{
    std::shared_ptr<SaveDataStarholdSettings> settings;
    ASSERT_TRUE(
        SaveTypes::GetSerializer().Deserialize(R"({"$id": 1, "$type": "SaveDataStarholdSettings"})", {}, settings).ok);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Difficulty(), SaveDataStarholdSettings::DIFFICULTY::NORMAL);
    EXPECT_EQ(settings->AwakeningRoom(), 2);
    EXPECT_EQ(settings->ExtraVexil(), 0);
    EXPECT_EQ(settings->VexilLife(), 0);
    EXPECT_EQ(settings->ExtraFight(), 0);
    EXPECT_EQ(settings->NoctrineStart(), 300);
    EXPECT_NE(Write(settings).find(R"("noctrineStart":300)"), std::string::npos) << "stored at the first read";

    // Once the load hook has run, the record is the same as a new one.
    settings->DataLoaded();
    // Six options have been read above, but IronmanMod and NoctrineModifier have not, so these two
    // must also come out the same as in a new record.
    EXPECT_EQ(Write(settings), Write(SaveDataStarholdSettings::GetDefault()));
}

} // namespace
