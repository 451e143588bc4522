#include "MenuWindowsFixture.h"

#include "platform/ui/Label.h"
#include "platform/util/TimeSpan.h"
#include "ui/UIWindowLoadGame.h"

#include <gmock/gmock.h>

namespace MenuTests {
namespace {

using Cindral::Dungeon::UI::UIWindowLoadGame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIWindowLoadGameTest : public MenuWindowsTest {
protected:
    UIWindowLoadGameTest()
    {
        manager->Initialize();
        window = manager->GetWindow<UIWindowLoadGame>();
        EXPECT_NE(window, nullptr);
        window->Setup(manager, [this] { ++backs; }, [this](const std::shared_ptr<SaveState>& state) { loaded.push_back(state); });
    }

    // A slot saved through the store, with an awakening level of its own.
    void SaveSlot(int index, float deployment)
    {
        auto state = SaveManager::Create(index);
        state->data.currentDeployment = deployment;
        SaveOk(state, TYPE::NORMAL, index);
        now = now + Brasswick::Engine::TimeSpan::FromSeconds(300);
    }
    std::vector<std::string> Lines(Engine::GameObject* entry)
    {
        std::vector<std::string> lines;
        for (const char* name : {"Line1", "Line2", "Line3"}) lines.push_back(entry->FindChild(name)->GetComponent<Engine::Label>()->Text());
        return lines;
    }
    std::vector<Engine::GameObject*> Entries()
    {
        std::vector<Engine::GameObject*> out;
        for (const auto& entry : window->Entries()) out.push_back(entry.Get());
        return out;
    }

    UIWindowLoadGame* window = nullptr;
    std::vector<std::shared_ptr<SaveState>> loaded;
    int backs = 0;
};

TEST_F(UIWindowLoadGameTest, OneEntryPerSaveWithItsThreeLinesAndAClickLoadsThatState)
{
    SaveSlot(0, 2);
    SaveSlot(2, 5);
    manager->Open<UIWindowLoadGame>();
    Frames(1);

    const auto states = SaveManager::GetAllSaveStates();
    ASSERT_EQ(states.size(), 2u);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(Lines(entries[i]), ElementsAre(states[i]->GetLine1(), states[i]->GetLine2(), states[i]->GetLine3()));
    }
    EXPECT_EQ(window->DefaultSelectable(), entries[0]);

    Click(entries[1]);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], states[1]);
    EXPECT_EQ(loaded[0]->data.index, 2);
    EXPECT_EQ(backs, 0);
}

TEST_F(UIWindowLoadGameTest, EachOpeningListsTheStoreAnewAndADamagedSlotIsChosenLikeAnyOther)
{
    SaveSlot(0, 1);
    manager->Open<UIWindowLoadGame>();
    Frames(1);
    ASSERT_EQ(Entries().size(), 1u);
    manager->Close();

    SaveSlot(1, 1);
    WriteText(Slot("0") / "SaveState.sav", "{ not json");
    const std::string before = Snapshot(Root());
    SaveManager::RefreshSaveStates();
    manager->Open<UIWindowLoadGame>();
    Frames(1);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u) << "the old entries are gone, the damaged slot is listed";
    auto damaged = SaveManager::Get(0);
    ASSERT_TRUE(damaged && !damaged->InfoError().empty());
    EXPECT_EQ(Lines(entries[0])[0], damaged->GetLine1());

    Click(entries[0]);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], damaged) << "its load then fails with the store's text";
    SaveResult result;
    SaveManager::Load(loaded[0]->data.index, result);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.error, "Error when loading the save info " + damaged->InfoError());
    EXPECT_EQ(Snapshot(Root()), before) << "listing and choosing touch no file";
}

TEST_F(UIWindowLoadGameTest, WithoutASavesFolderTheListIsEmptyAndBackIsTheDefault)
{
    fs::remove_all(Root());
    SaveManager::RefreshSaveStates();
    manager->Open<UIWindowLoadGame>();
    Frames(1);
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_EQ(window->DefaultSelectable(), Object("MainMenuCanvas/Windows/WindowLoadGame/Back"));
    Click(Object("MainMenuCanvas/Windows/WindowLoadGame/Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(loaded, IsEmpty());
}

} // namespace
} // namespace MenuTests
