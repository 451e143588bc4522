/*
 * Saves states through the store, opens the load window through its manager and checks which rows
 * it builds, what they show and what a press on them does. The fixture sets the window up once
 * with two callbacks that merely record, so the tests can count the loads and the presses on Back.
 * The controller type picks the layout: existing saves newest first for the mouse, autosaves
 * followed by ten slots otherwise. That type and the files on disk must be in place before Open,
 * because the list is built at opening, and frames must pass before the entries are read.
 */
#include "MenuWindowsFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/util/TimeSpan.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowWarning.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace MenuTests {
namespace {

using Cindral::Dungeon::UI::UIWindowLoadGame;
using Cindral::Dungeon::UI::UIWindowWarning;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIWindowLoadGameTest : public MenuWindowsTest {
protected:
    // Initialize has to come first, since it gathers the windows that GetWindow searches. The
    // check is an EXPECT because the ASSERT macros return from the function, which a constructor
    // does not allow.
    UIWindowLoadGameTest()
    {
        manager->Initialize();
        window = manager->GetWindow<UIWindowLoadGame>();
        EXPECT_NE(window, nullptr);
        // No test calls Setup again, so later openings in the same test report to the same two
        // members. The callbacks neither close the window nor start a game, which lets a test go
        // on pressing after a load.
        window->Setup(manager, [this] { ++backs; }, [this](const std::shared_ptr<SaveState>& state) { loaded.push_back(state); });
    }

    // A slot saved through the store, with an awakening level of its own.
    void SaveSlot(int index, float deployment)
    {
        auto state = SaveManager::Create(index);
        state->data.currentDeployment = deployment;
        SaveOk(state, TYPE::NORMAL, index);
        // Moves the clock on so that the next save gets a later date. Without the 300 s step,
        // saves made in a row would share one time and newest first would not settle their order.
        now = now + Brasswick::Engine::TimeSpan::FromSeconds(300);
    }
    std::vector<std::string> Lines(Engine::GameObject* entry)
    {
        std::vector<std::string> lines;
        // The order of the names fixes the indices used by the tests: 0 is the save's name, 1 its
        // mission, 2 the third line. An entry lacking one of these children cannot be passed in,
        // as the lookups are not checked.
        for (const char* name : {"Line1", "Line2", "Line3"}) lines.push_back(entry->FindChild(name)->GetComponent<Engine::Label>()->Text());
        return lines;
    }
    std::vector<Engine::GameObject*> Entries()
    {
        std::vector<Engine::GameObject*> out;
        // The raw pointers are good for the list as it stands. After a reopening the rows are
        // built anew, so call this again instead of keeping an older result.
        for (const auto& entry : window->Entries()) out.push_back(entry.Get());
        return out;
    }

    UIWindowLoadGame* window = nullptr;
    // One element per call of the load callback, in order, so its size counts loads and its
    // elements tell which save was handed over.
    std::vector<std::shared_ptr<SaveState>> loaded;
    int backs = 0;
};

// With the mouse every save is listed, newest first, with its name, mission and awakening
// lines, autosaves on black; a row loads its save once.
TEST_F(UIWindowLoadGameTest, WithTheMouseEverySaveIsListedNewestFirstAndARowLoadsOnce)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    // Slot 2 is saved at the start time, slot 0 300 s later and the autosave after another 300 s,
    // so the expected order is autosave, slot 0, slot 2: the reverse of the order of saving.
    SaveSlot(2, 5);
    SaveSlot(0, 2);
    auto autosave = SaveManager::GetAutosaveState();
    SaveOk(autosave, TYPE::AUTOSAVE, autosave->data.index);
    manager->Open<UIWindowLoadGame>();
    Frames(2);

    const auto entries = Entries();
    // Fatal on purpose: the loop and the clicks below index the entries and would run past the end
    // of a shorter list.
    ASSERT_EQ(entries.size(), 3u);
    // Runs parallel to the entries: element i is the state that row i must show.
    const std::shared_ptr<SaveState> newestFirst[] = {SaveManager::Get(autosave->data.index), SaveManager::Get(0),
                                                      SaveManager::Get(2)};
    const Engine::Color black{0, 0, 0, 1};
    const Engine::Color green{30.0f / 255.0f, 68.0f / 255.0f, 32.0f / 255.0f, 1};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(newestFirst[i], nullptr);
        // The expected texts come from the state itself, so this checks that the row shows them in
        // the right lines, not how the state words them.
        EXPECT_THAT(Lines(entries[i]), ElementsAre(newestFirst[i]->GetName(), newestFirst[i]->data.missionName,
                                                   newestFirst[i]->GetLine3()));
        EXPECT_EQ(entries[i]->GetComponent<Engine::Image>()->GetColor(), i == 0 ? black : green);
    }
    EXPECT_EQ(window->DefaultSelectable(), entries[0]);

    // The row at position 2 is the oldest save, which is also slot 2, hence the index expected
    // below.
    Click(entries[2]);
    Click(entries[2]);
    ASSERT_EQ(loaded.size(), 1u) << "a second press on the same row does nothing";
    EXPECT_EQ(loaded[0]->data.index, 2);
    EXPECT_EQ(backs, 0);
}

// With a gamepad or touch: the autosaves, then the ten slots in order, a free one numbered.
TEST_F(UIWindowLoadGameTest, WithAGamepadOrTouchTheTenSlotsFollowTheAutosaves)
{
    // Slot 3 is the one filled slot; the other nine stay free and must still get a row.
    SaveSlot(3, 1);
    auto autosave = SaveManager::GetAutosaveState();
    SaveOk(autosave, TYPE::AUTOSAVE, autosave->data.index);
    // The same window serves both types, so each pass closes it at the end and the next one builds
    // its list from a closed window.
    for (ControllerType type : {ControllerType::GAMEPAD, ControllerType::TOUCH}) {
        SCOPED_TRACE(static_cast<int>(type));
        ControllerManager::SetOverrideControllerType(type);
        manager->Open<UIWindowLoadGame>();
        Frames(2);
        const auto entries = Entries();
        // One autosave plus ten slots. Slot s therefore sits at entry s + 1: slot 3 at entry 4,
        // slot 9 at entry 10.
        ASSERT_EQ(entries.size(), 11u);
        EXPECT_EQ(Lines(entries[0])[0], SaveManager::Get(autosave->data.index)->GetName());
        EXPECT_EQ(Lines(entries[4])[0], SaveManager::Get(3)->GetName());
        // A sample of free slots from both sides of the filled slot 3, up to the last. Labels
        // count from 1, so slot 0 reads "1" and slot 9 reads "10".
        for (int slot : {0, 1, 2, 4, 9}) {
            Engine::GameObject* index = entries[slot + 1]->FindChild("Index");
            ASSERT_NE(index, nullptr) << slot;
            EXPECT_EQ(index->GetComponent<Engine::Label>()->Text(), std::to_string(slot + 1));
        }
        EXPECT_EQ(window->DefaultSelectable(), entries[0]);
        manager->Close();
        Frames(1);
    }
}

// Each opening lists the store anew. A slot whose info does not read is listed as damaged:
// its row says so, is disabled and loads nothing when pressed; its delete still clears it.
TEST_F(UIWindowLoadGameTest, EachOpeningListsTheStoreAnewAndADamagedSlotIsListedDisabled)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    SaveSlot(0, 1);
    manager->Open<UIWindowLoadGame>();
    Frames(2);
    ASSERT_EQ(Entries().size(), 1u);
    manager->Close();
    Frames(1);

    SaveSlot(1, 1);
    // Breaks slot 0 directly on disk, past the store, so the store has to refresh before the
    // window can notice. The snapshot is taken after this edit and so covers just what listing and
    // pressing do.
    WriteText(Slot("0") / "SaveState.sav", "{ not json");
    const std::string before = Snapshot(Root());
    SaveManager::RefreshSaveStates();
    manager->Open<UIWindowLoadGame>();
    Frames(2);
    const auto entries = Entries();
    // Slot 1, saved while the window was closed, and the damaged slot 0. Had the row of the first
    // opening been left in place, there would be three.
    ASSERT_EQ(entries.size(), 2u) << "the old entries are gone, the damaged slot is listed";
    auto damaged = SaveManager::Get(0);
    // A damaged slot still has a state in the store; a non-empty InfoError is what tells it from a
    // sound one.
    ASSERT_TRUE(damaged && !damaged->InfoError().empty());
    EXPECT_THAT(Lines(entries[1]), ElementsAre(damaged->GetDefaultName(), "Damaged save \xE2\x80\x93 cannot be loaded", ""))
        << "undated, so listed last, and named without the date it never read";
    EXPECT_FALSE(entries[1]->FindChild("Screenshot")->GetComponent<Engine::Image>()->Enabled()) << "no picture was read";
    EXPECT_TRUE(entries[0]->FindChild("Screenshot")->GetComponent<Engine::Image>()->Enabled());
    EXPECT_FALSE(entries[1]->GetComponent<Engine::Selectable>()->IsInteractable());
    EXPECT_TRUE(entries[0]->GetComponent<Engine::Selectable>()->IsInteractable());
    EXPECT_EQ(Lines(entries[0])[1], SaveManager::Get(1)->data.missionName) << "a sound slot shows its mission";

    Click(entries[1]);
    EXPECT_THAT(loaded, IsEmpty()) << "a damaged slot is not chosen";
    EXPECT_EQ(Snapshot(Root()), before) << "listing and pressing touch no file";

    // The delete button is a child with a press of its own, so it must work although the row
    // around it is not interactable.
    Click(entries[1]->FindChild("Delete"));
    // The cast gives null if any other window is current, so the check below also proves that the
    // delete asked first.
    auto* warning = dynamic_cast<UIWindowWarning*>(manager->Current());
    ASSERT_NE(warning, nullptr);
    warning->BtnValidate();
    Frames(2);
    EXPECT_EQ(SaveManager::Get(0), nullptr) << "its delete clears it";
    ASSERT_EQ(Entries().size(), 1u);
}

// A name of any length edited into the file stays inside its row: cut with a mark, and
// clipped by the row where the rest would run past its edge.
TEST_F(UIWindowLoadGameTest, AVeryLongSaveNameStaysInsideItsRow)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    // Slot 2 is saved first and is the older one, so its row is entry 1; slot 3 gives the ordinary
    // row at entry 0 to measure against.
    SaveSlot(2, 1);
    SaveSlot(3, 1);
    // Parsing and writing back changes the name alone, so the info still reads and the date that
    // orders the rows is kept.
    auto info = nlohmann::json::parse(SaveTests::ReadText(Slot("2") / "SaveState.sav"));
    info["saveStateName"] = std::string(20000, 'W');
    WriteText(Slot("2") / "SaveState.sav", info.dump());
    SaveManager::RefreshSaveStates();
    manager->Open<UIWindowLoadGame>();
    Frames(2);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    Engine::GameObject* row = entries[1];
    // The state keeps the whole name; the shortening belongs to the row's text alone.
    ASSERT_EQ(SaveManager::Get(2)->data.saveStateName.size(), 20000u);
    const std::string shown = Lines(row)[0];
    // size() counts bytes: at most 100 one-byte letters and the three bytes of the mark, 103 in
    // total.
    EXPECT_LE(shown.size(), 100u + 3u) << "cut to what a row can show";
    EXPECT_TRUE(shown.ends_with("\xE2\x80\xA6")) << shown;
    const auto rect = [](Engine::GameObject* object) { return object->GetComponent<Engine::RectTransform>()->ScreenRect(); };
    EXPECT_EQ(rect(row).Size(), rect(entries[0]).Size()) << "the row keeps its size";
    EXPECT_NE(row->GetComponent<Engine::RectMask2D>(), nullptr) << "and clips its lines";
    const Engine::UIRect line = rect(row->FindChild("Line1"));
    EXPECT_GE(line.Min().x, rect(row).Min().x);
    EXPECT_LE(line.Max().x, rect(row).Max().x);
}

// Never blank: with the mouse and no save, one row says so, and Back stays the default.
TEST_F(UIWindowLoadGameTest, WithTheMouseAndNoSaveOneRowSaysSo)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    // The refresh must follow the removal, or the store would go on listing the states it already
    // holds.
    fs::remove_all(Root());
    SaveManager::RefreshSaveStates();
    manager->Open<UIWindowLoadGame>();
    Frames(2);
    ASSERT_EQ(Entries().size(), 1u);
    // The notice is an entry like the others, so the count is 1 and not 0; its object name tells
    // it from the row of a save.
    EXPECT_EQ(Entries()[0]->Name(), "WindowLoadGameNoSave");
    EXPECT_EQ(window->DefaultSelectable(), Object("MainMenuCanvas/Windows/WindowLoadGame/Back"));
    Click(Object("MainMenuCanvas/Windows/WindowLoadGame/Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_THAT(loaded, IsEmpty());
}

// A row's delete asks first: cancel reopens the unchanged list, validation deletes the save
// (an autosave like any other) and reopens the rebuilt list. Neither loads anything.
TEST_F(UIWindowLoadGameTest, DeletingARowAsksThenReopensTheRebuiltList)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    SaveSlot(1, 1);
    auto autosave = SaveManager::GetAutosaveState();
    SaveOk(autosave, TYPE::AUTOSAVE, autosave->data.index);
    manager->Open<UIWindowLoadGame>();
    Frames(2);
    ASSERT_EQ(Entries().size(), 2u);
    const std::string files = Snapshot(Root());
    // The parameter hides the fixture's `window` inside the lambda: it stands for the window
    // passed in, here the warning.
    auto text = [](Engine::GameObject* window, const char* child) {
        return window->FindChild(child)->GetComponent<Engine::Label>()->Text();
    };

    // The autosave was written after slot 1, so it is the newest and sits in the first row.
    Click(Entries()[0]->FindChild("Delete"));
    auto* warning = dynamic_cast<UIWindowWarning*>(manager->Current());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(text(warning->GetGameObject(), "Title"), "Delete this save?");
    EXPECT_EQ(text(warning->GetGameObject(), "Message"), "This save will be removed for good.");
    warning->BtnCancel();
    Frames(2);
    EXPECT_EQ(manager->Current(), window);
    EXPECT_EQ(Snapshot(Root()), files);
    ASSERT_EQ(Entries().size(), 2u);

    // Entries and the current window are fetched again, because cancelling has reopened the list
    // since the first press.
    Click(Entries()[0]->FindChild("Delete"));
    warning = dynamic_cast<UIWindowWarning*>(manager->Current());
    ASSERT_NE(warning, nullptr);
    warning->BtnValidate();
    Frames(2);
    EXPECT_EQ(manager->Current(), window);
    EXPECT_TRUE(SaveManager::GetAutoSaveStates().empty());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Lines(Entries()[0])[0], SaveManager::Get(1)->GetName());
    EXPECT_THAT(loaded, IsEmpty());
}

// The autosave and ten slots overflow the list's viewport: the list ends above Back, the rows
// below it are clipped for the pointer too, and with a gamepad each row the focus moves to is
// scrolled into view, the first one focused from the start, Back after the last.
TEST_F(UIWindowLoadGameTest, TheRowsScrollInsideTheWindowAndTheFocusedOneIsKeptInView)
{
    auto autosave = SaveManager::GetAutosaveState();
    SaveOk(autosave, TYPE::AUTOSAVE, autosave->data.index);
    // Slots 3 and 4 land at entries 4 and 5, the last row used as visible and one that is hidden.
    // Both hold a save, so a press that reached either would show up in `loaded`.
    SaveSlot(3, 1);
    SaveSlot(4, 1);
    ASSERT_EQ(ControllerManager::GetControllerType(), ControllerType::TOUCH);
    manager->Open<UIWindowLoadGame>();
    Frames(3);
    ASSERT_EQ(Entries().size(), 11u);
    const auto rect = [](Engine::GameObject* object) { return object->GetComponent<Engine::RectTransform>()->ScreenRect(); };
    const Engine::UIRect view = rect(Object("MainMenuCanvas/Windows/WindowLoadGame/Entries/Viewport"));
    const Engine::UIRect back = rect(Object("MainMenuCanvas/Windows/WindowLoadGame/Back"));
    const Engine::UIRect frame = rect(Object("MainMenuCanvas/Windows/WindowLoadGame"));
    // Screen y grows upwards: Min is the lower edge and Max the upper one.
    EXPECT_GE(view.Min().y, back.Max().y) << "the list ends above Back";
    EXPECT_GE(view.Min().y, frame.Min().y);
    EXPECT_LE(view.Max().y, frame.Max().y);
    EXPECT_LT(rect(Entries().back()).Max().y, view.Min().y) << "the last row starts out of view";

    // Slot 5's row lies under the mask beside Back: a press there reaches nothing.
    const Engine::UIRect hidden = rect(Entries()[5]);
    ASSERT_LE(hidden.Max().y, view.Min().y + 0.5f);
    const glm::vec2 besideBack{view.Min().x + 40.0f, back.Center().y};
    // Guards the point of the press below: if the layout moved the row away from here, an empty
    // `loaded` would prove nothing about clipping.
    ASSERT_TRUE(hidden.Contains(besideBack)) << "the row would be under the pointer";
    Script().Click(Next(), 0, besideBack);
    Frames(2);
    EXPECT_THAT(loaded, IsEmpty());
    Click(Entries()[4]);
    ASSERT_EQ(loaded.size(), 1u) << "a shown row takes the press";
    EXPECT_EQ(loaded[0]->data.index, 3);

    // The window is still open from the touch part, so this Open closes it and builds new rows for
    // the gamepad.
    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    PlugPad();
    manager->Open<UIWindowLoadGame>();
    Frames(3);
    const auto rows = Entries();
    EXPECT_EQ(Selected(), rows[0]);
    // Row 0 has the focus already, so ten presses lead through rows 1 to 10 and the eleventh,
    // after the loop, reaches Back. `view` was measured in the first opening; the viewport is
    // expected to stay put while the rows move.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        Pad(Engine::GamepadButton::DpadDown);
        Frames(1);
        ASSERT_EQ(Selected(), rows[i]) << (Selected() ? Selected()->Name() : "none");
        const Engine::UIRect row = rect(rows[i]);
        EXPECT_GE(row.Min().y, view.Min().y - 0.5f);
        EXPECT_LE(row.Max().y, view.Max().y + 0.5f);
    }
    // With the last row in view, the first one's lower edge must be at or above the viewport's
    // upper edge, give or take half a unit.
    EXPECT_GE(rect(rows[0]).Min().y, view.Max().y - 0.5f) << "the first row has scrolled out above";
    Pad(Engine::GamepadButton::DpadDown);
    EXPECT_EQ(Selected(), Object("MainMenuCanvas/Windows/WindowLoadGame/Back")) << "after the last row";

    // Each opening starts again at the top.
    manager->Close();
    Frames(2);
    manager->Open<UIWindowLoadGame>();
    Frames(3);
    // The first row's upper edge may lie from 0.5 above to 8 below the viewport's upper edge, so a
    // list left scrolled down fails here.
    EXPECT_LE(rect(Entries()[0]).Max().y, view.Max().y + 0.5f);
    EXPECT_GE(rect(Entries()[0]).Max().y, view.Max().y - 8.0f);
}

} // namespace
} // namespace MenuTests
