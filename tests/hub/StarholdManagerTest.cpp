#include "saves/CampaignFixture.h"

#include "hub/StarholdManager.h"
#include "platform/util/TimeSpan.h"

#include <gtest/gtest.h>

namespace SaveTests {
namespace {

using Brasswick::Engine::LogType;
using Brasswick::Engine::TimeSpan;
using Cindral::Hub::StarholdManager;

class StarholdManagerTest : public CampaignTest {};

TEST_F(StarholdManagerTest, TheHubsAutosaveSharesTheHubRecordAndWritesOnlyWhenAsked)
{
    // Writing off: the autosave state only gets the current hub record, the same object.
    auto autosave = SaveManager::GetAutosaveState();
    StarholdManager::AutosaveMeta(autosave, false);
    EXPECT_EQ(autosave->dataStarhold, campaign->dataStarhold);
    EXPECT_FALSE(fs::exists(Root() / "-500"));

    // Writing on, no state given: the next autosave slot, as an autosave of the hub.
    StarholdManager::AutosaveMeta(nullptr, true);
    ASSERT_NE(SaveManager::Get(-500), nullptr);
    EXPECT_EQ(SaveManager::Get(-500)->data.type, TYPE::AUTOSAVE);
    EXPECT_EQ(SaveManager::Get(-500)->data.state, STATE::STARHOLD);
    EXPECT_TRUE(fs::exists(Slot("-500") / "Meta.sav"));

    // Within 900 s nothing more, not even the sharing.
    now = now + TimeSpan::FromSeconds(899);
    auto refused = SaveManager::GetAutosaveState();
    StarholdManager::AutosaveMeta(refused, true);
    EXPECT_NE(refused->dataStarhold, campaign->dataStarhold);
    EXPECT_FALSE(fs::exists(Root() / "-499"));
    EXPECT_FALSE(fs::exists(Root() / "0"));
}

// What is tested: the autosave after a finished run is written within the 900 s too, over the
// older slot, so the newest autosave is the ship's and not the run still in progress.
TEST_F(StarholdManagerTest, TheAutosaveAfterARunIsWrittenWithinTheInterval)
{
    StarholdManager::AutosaveMeta(nullptr, true);
    ASSERT_NE(SaveManager::Get(-500), nullptr);
    now = now + TimeSpan::FromSeconds(120);
    StarholdManager::AutosaveMeta(nullptr, true, true);
    ASSERT_NE(SaveManager::Get(-499), nullptr);
    EXPECT_EQ(SaveManager::Get(-499)->data.dateUpdated, now);
    EXPECT_EQ(SaveManager::Get(-499)->data.state, STATE::STARHOLD);
    // Sharing only (writing off) keeps the interval.
    now = now + TimeSpan::FromSeconds(60);
    auto refused = SaveManager::GetAutosaveState();
    StarholdManager::AutosaveMeta(refused, false, true);
    EXPECT_NE(refused->dataStarhold, campaign->dataStarhold);
}

// What is tested: the autosave slots in turn, 900 s apart: -500, then -499, then the oldest.
TEST_F(StarholdManagerTest, TheHubsAutosavesGoToTheSlotsInTurnThenToTheOldest)
{
    const int slots[] = {-500, -499, -500};
    for (int slot : slots) {
        SCOPED_TRACE(slot);
        now = now + TimeSpan::FromSeconds(900);
        StarholdManager::AutosaveMeta(nullptr, true);
        ASSERT_NE(SaveManager::Get(slot), nullptr);
        EXPECT_EQ(SaveManager::Get(slot)->data.dateUpdated, now);
    }
    EXPECT_EQ(SaveManager::GetAutoSaveStates().size(), 2u);
    EXPECT_EQ(SaveManager::Get(-499)->data.dateUpdated, now - TimeSpan::FromSeconds(900));
}

// What is tested: without a current campaign nothing is shared or written.
TEST_F(StarholdManagerTest, WithoutACurrentCampaignTheHubsAutosaveDoesNothing)
{
    SaveManager::Unload();
    auto autosave = SaveManager::GetAutosaveState();
    StarholdManager::AutosaveMeta(autosave, true);
    EXPECT_NE(autosave->dataStarhold, campaign->dataStarhold);
    EXPECT_FALSE(fs::exists(Root() / "-500"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(StarholdManagerTest, InIronmanTheHubsAutosaveRewritesTheCurrentSlot)
{
    Hub().Settings().IronmanMod(true);
    StarholdManager::AutosaveMeta(nullptr, false);
    EXPECT_FALSE(fs::exists(Root() / "0")) << "writing off";

    StarholdManager::AutosaveMeta(nullptr, true);
    ASSERT_NE(SaveManager::Get(0), nullptr);
    EXPECT_EQ(SaveManager::Get(0)->data.type, TYPE::NORMAL);
    EXPECT_FALSE(fs::exists(Root() / "-500"));
}

TEST_F(StarholdManagerTest, AFailedWriteIsLogged)
{
    files.FailOn(FaultyFileSystem::Op::Write, "Meta.sav", 1, "disk full");
    StarholdManager::AutosaveMeta(nullptr, true);
    EXPECT_EQ(log.Count(LogType::Error, {"-500", "disk full"}), 1);
}

} // namespace
} // namespace SaveTests
