/*
 * Runs GameLoadSaveState::Load against campaigns on disk and checks what it leaves behind. A load
 * that finds no save, or a damaged one, must keep the current campaign, the files and the running
 * work as they were; a good one swaps the campaign and kills the pending work. Each test builds
 * the same start with TwoCampaignsOnDisk, then starts something pending, then loads. That order
 * matters, because only work begun before the load can show whether the load dropped it.
 */
#include "boot/NewCampaignFixture.h"

#include "saves/GameLoadSaveState.h"
#include "saves/GameNewSaveState.h"
#include "saves/SaveDataStarholdSettings.h"

#include <functional>
#include <string>

namespace BootTests {
namespace {

using Cindral::Boot::GameLoadSaveState;
using Cindral::Boot::GameNewSaveState;

class GameLoadSaveStateTest : public NewCampaignTest {
protected:
    // Two ironman campaigns on disk, slots 0 and 1, told apart by their currency modifier; then
    // a third, unsaved one is current, as in the hub of a campaign just started.
    void TwoCampaignsOnDisk()
    {
        for (int modifier : {10, 20}) {
            GameNewSaveState::Data options;
            // Ironman campaigns are written when they are created, so both slots exist without an
            // explicit save.
            options.ironmanMod = true;
            options.noctrineModifier = modifier;
            GameNewSaveState::NewGame(options);
        }
        ASSERT_NE(SaveManager::Get(0), nullptr);
        ASSERT_NE(SaveManager::Get(1), nullptr);
        GameNewSaveState::NewGame(GameNewSaveState::Data::Default());
        playing = SaveManager::Get();
    }

    // The campaign that was current before the load, compared by address only; each call of
    // TwoCampaignsOnDisk sets it again.
    Cindral::Saves::SaveState* playing = nullptr;
};

TEST_F(GameLoadSaveStateTest, AnIndexWithoutASaveFailsAndLeavesTheScreenRunning)
{
    TwoCampaignsOnDisk();
    const auto pending = StartPending();
    SaveResult result;
    GameLoadSaveState::Load(7, result);
    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    EXPECT_EQ(result.error, "No save state to load at index: 7");
    EXPECT_EQ(SaveManager::Get(), playing);
    EXPECT_TRUE(Survived(*pending));
}

TEST_F(GameLoadSaveStateTest, ASuccessfulLoadMakesTheSlotCurrentAndDropsWhatWasPending)
{
    TwoCampaignsOnDisk();
    const auto pending = StartPending();
    SaveResult result;
    GameLoadSaveState::Load(0, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    ASSERT_NE(SaveManager::Get(), nullptr);
    // The current campaign has to be the very object the slot list holds, not a second copy of it.
    EXPECT_EQ(SaveManager::Get(), SaveManager::Get(0).get());
    EXPECT_EQ(SaveManager::Get()->dataStarhold->Settings().NoctrineModifier(), 10);
    EXPECT_TRUE(Killed(*pending));

    // What the caller starts after the load (its state switch and fades) runs as usual.
    const auto after = StartPending();
    EXPECT_TRUE(Survived(*after));
}

TEST_F(GameLoadSaveStateTest, ABrokenSlotFailsWithItsTextAndTouchesNothing)
{
    const struct {
        const char* name;
        std::function<void()> damage;
        std::string error;
    } cases[] = {
        {"missing Meta.sav", [this] { fs::remove(Slot("0") / "Meta.sav"); },
         "Save file doesn't exist"},
        {"corrupt Meta.sav", [this] { SaveTests::WriteText(Slot("0") / "Meta.sav", "{ \"set"); },
         "Fail to deserialize the save data Meta.sav"},
        {"unreadable Meta.sav",
         [this] {
             files.FailOn(SaveTests::FaultyFileSystem::Op::Read, "0/Meta.sav", 1, "permission denied");
         },
         "permission denied"},
        {"corrupt SaveState.sav",
         [this] {
             SaveTests::WriteText(Slot("0") / "SaveState.sav", "not a save");
             // The list is read again so that it has seen the damaged file before the load; the
             // other three cases leave the list as it was.
             SaveManager::RefreshSaveStates();
         },
         "Error when loading the save info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying memory, folder and list, in this order, lets the new campaigns take slots 0 and
        // 1 again in each case.
        SaveManager::Unload();
        fs::remove_all(Root());
        SaveManager::RefreshSaveStates();
        TwoCampaignsOnDisk();
        c.damage();
        // Taken after the damage, so an equal snapshot later means the load neither repaired nor
        // deleted the broken slot.
        const std::string before = SaveTests::Snapshot(Root());
        const auto pending = StartPending();

        SaveResult result;
        GameLoadSaveState::Load(0, result);
        // Ends the simulated read error before the snapshot, the refresh and the second load need
        // the files.
        files.FailOn(SaveTests::FaultyFileSystem::Op::None, {});

        EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(SaveManager::Get(), playing);
        EXPECT_EQ(SaveTests::Snapshot(Root()), before);
        SaveManager::RefreshSaveStates();
        EXPECT_NE(SaveManager::Get(0), nullptr) << "the broken slot is still listed";
        ASSERT_NE(SaveManager::Get(1), nullptr);
        EXPECT_TRUE(Survived(*pending));

        // The other campaign still loads.
        GameLoadSaveState::Load(1, result);
        // The result still carries the FAIL of the first load, so this also shows that Load
        // overwrites an old outcome.
        ASSERT_TRUE(result.Succeeded()) << result.error;
        EXPECT_EQ(SaveManager::Get()->dataStarhold->Settings().NoctrineModifier(), 20);
    }
}

} // namespace
} // namespace BootTests
