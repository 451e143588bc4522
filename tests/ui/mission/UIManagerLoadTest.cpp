#include "MissionUIFixture.h"

#include "platform/ui/Label.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowManager.h"

#include <filesystem>
#include <memory>
#include <regex>

namespace MissionUITests {
namespace {

namespace fs = std::filesystem;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::UIWindowInfo;
using Cindral::Dungeon::UI::UIWindowLoadGame;
using Cindral::Dungeon::UI::UIWindowManager;

// The shipped mission interface, playing a campaign of its own (slot 0) that a load replaces.
class UIManagerLoadTest : public MissionUITest {
protected:
    UIManagerLoadTest()
    {
        playing = FullState(0);
        SaveManager::Set(playing);
        root = Root() ? Root()->GetComponent<UIManager>() : nullptr;
        EXPECT_NE(root, nullptr);
        DungeonManager::isLoadingSave = false;
    }
    ~UIManagerLoadTest() override { DungeonManager::isLoadingSave = false; }

    // A slot on disk recorded in `state`: the store records the state from what the slot holds.
    std::shared_ptr<SaveState> Stored(int index, STATE state)
    {
        auto stored = state == STATE::STARHOLD ? SaveState::Create(index, TYPE::NORMAL) : FullState(index);
        if (state == STATE::DUNGEON) stored->dataBattle = nullptr;
        SaveOk(stored, TYPE::NORMAL, index);
        SaveManager::RefreshSaveStates();
        auto listed = SaveManager::Get(index);
        EXPECT_NE(listed, nullptr);
        return listed;
    }
    std::string Text(std::string_view path) { return Object(path)->GetComponent<Engine::Label>()->Text(); }
    UIWindowManager& Manager() { return *UIManager::windowManager.Get(); }

    std::shared_ptr<SaveState> playing;
    UIManager* root = nullptr;
};

// What is tested: a load that works, for each state a slot can be recorded in.
// Actions: load a slot recorded in the hub, in exploration and in battle.
// Expected: the screen is covered at once and fades in over 0.5 s; one frame after that the slot
// is loaded and becomes the campaign; the switch goes to the hub without a callback, or to the
// mission with one that marks the mission as loading a save; never with the screen shown again.
TEST_F(UIManagerLoadTest, ALoadedSlotSwitchesToTheStateItWasSavedIn)
{
    const struct {
        STATE state;
        const GameStateConfig::State* to;
        bool loadingSave;
    } cases[] = {
        {STATE::STARHOLD, &GameStateConfig::meta, false},
        {STATE::DUNGEON, &GameStateConfig::dungeon, true},
        {STATE::BATTLE, &GameStateConfig::dungeon, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        UILoading::Hide(0.0f);
        SaveManager::Set(playing);
        switches.clear();
        DungeonManager::isLoadingSave = false;
        const auto slot = Stored(3, c.state);
        const std::int64_t start = Engine::Time::FrameCount();

        root->Load(slot);
        EXPECT_TRUE(UILoading::Instance()->IsShown());
        EXPECT_EQ(UILoading::Instance()->Alpha(), 0.0f) << "a fade, not a cut";
        // The fade's 0.5 s (15 frames), then the routine's one frame.
        Frames(15);
        EXPECT_EQ(UILoading::Instance()->Alpha(), 1.0f);
        EXPECT_TRUE(switches.empty()) << "the routine waits a frame first";
        EXPECT_EQ(SaveManager::Get(), playing.get());
        Frames(1);
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].frame - start, 16);
        EXPECT_NE(SaveManager::Get(), playing.get());
        ASSERT_NE(SaveManager::Get(), nullptr);
        EXPECT_EQ(SaveManager::Get()->data.index, 3);
        EXPECT_EQ(switches[0].to, c.to);
        EXPECT_FALSE(switches[0].show) << "the screen is already up";
        EXPECT_EQ(static_cast<bool>(switches[0].onUnloaded), c.loadingSave);
        if (switches[0].onUnloaded) switches[0].onUnloaded();
        EXPECT_EQ(DungeonManager::isLoadingSave, c.loadingSave);
        Frames(20);
        EXPECT_TRUE(UILoading::Instance()->IsShown()) << "the new state uncovers it";
    }
}

// What is tested: loads that fail: a slot that cannot be read, and one recorded in a state no
// switch goes to. Actions: load each. Expected: the information window shows the failure with the
// error text, the loading screen fades out, no switch is asked for, the campaign played is kept
// for the unreadable slot; validating the message opens the load window again.
TEST_F(UIManagerLoadTest, AFailedLoadShowsWhyAndStaysInTheMission)
{
    const struct {
        const char* what;
        bool unreadable;
        const char* error;  // a piece of the message
    } cases[] = {
        {"a slot that cannot be read", true, "This save could not be loaded: "},
        {"a slot recorded in no known state", false, "nothing to load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UILoading::Hide(0.0f);
        SaveManager::Set(playing);
        switches.clear();
        std::shared_ptr<SaveState> slot;
        if (c.unreadable) {
            slot = SaveState::Create(6, TYPE::NORMAL);
            SaveTests::WriteText(Slot("6") / "SaveState.sav", "{ not json");
        } else {
            slot = Stored(4, STATE::STARHOLD);
            // As a newer build might have written it.
            const fs::path file = Slot("4") / "SaveState.sav";
            const std::string text = SaveTests::ReadText(file);
            const std::string patched = std::regex_replace(text, std::regex(R"re("state"\s*:\s*\d+)re"), "\"state\": 7");
            ASSERT_NE(patched, text);
            SaveTests::WriteText(file, patched);
            SaveManager::RefreshSaveStates();
            slot = SaveManager::Get(4);
            ASSERT_NE(slot, nullptr);
        }

        root->Load(slot);
        Frames(16);
        auto* info = dynamic_cast<UIWindowInfo*>(Manager().Current());
        ASSERT_NE(info, nullptr);
        Frames(20);
        EXPECT_TRUE(info->IsOpen());
        EXPECT_EQ(Text("Windows/WindowInfo/Title"), "Saved games");
        const std::string message = Text("Windows/WindowInfo/Message");
        EXPECT_EQ(message.rfind("This save could not be loaded: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
        EXPECT_GT(message.size(), std::string("This save could not be loaded: ").size()) << "with the error text";
        EXPECT_FALSE(UILoading::Instance()->IsShown()) << "faded out";
        EXPECT_TRUE(switches.empty());
        if (c.unreadable) {
            EXPECT_EQ(SaveManager::Get(), playing.get()) << "a failed read changes nothing";
        }

        info->BtnValidate();
        Frames(30);
        auto* load = Manager().GetWindow<UIWindowLoadGame>();
        EXPECT_EQ(Manager().Current(), load);
        EXPECT_TRUE(load && load->IsOpen());
        Manager().Close();
        Frames(30);
    }
}

} // namespace
} // namespace MissionUITests
