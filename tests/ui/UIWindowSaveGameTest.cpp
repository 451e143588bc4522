#include "saves/SaveStoreFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/util/TimeSpan.h"
#include "platform/window/Screen.h"
#include "ui/UIPanel.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveGame.h"
#include "ui/UIWindowSaveGameItem.h"
#include "ui/UIWindowSaveGameItemEmpty.h"
#include "ui/UIWindowSaveInProgress.h"
#include "ui/UIWindowWarning.h"
#include "ui/contexts/GameContextSaveGame.h"
#include "ui/input/ControllerManager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::UI;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using ControllerType = ControllerManager::CONTROLLER_TYPE;
namespace fs = std::filesystem;
using SaveTests::Snapshot;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The save window of the shared test windows, headless on a 1280x720 screen, with a running
// campaign whose saves really go to the store (temporary data folder, faked clocks), and
// input scripted through the devices.
class UIWindowSaveGameTest : public SaveTests::SaveStoreTest {
protected:
    UIWindowSaveGameTest()
    {
        Engine::Screen::SetResolution(1280, 720, false);
        Engine::Screen::Resized(1280, 720);
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
        UIWindowSaveGame::SetRealtimeClock([this] { return clock; });
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_NE(app.Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive), nullptr);
        app.Tick();
        Engine::Log::SetEnabled(true);
        EXPECT_NE(app.Scenes().LoadScene("TestWindows", Engine::LoadSceneMode::Additive), nullptr);
        for (const auto& entry : log.entries) {
            if (entry.type == Engine::LogType::Error) ADD_FAILURE() << entry.message;
        }
        auto managers = Engine::GameObject::FindObjectsOfType<UIWindowManager>(true);
        EXPECT_EQ(managers.size(), 1u);
        manager = managers.empty() ? nullptr : managers.front();
        if (manager) manager->Initialize();
        events = Engine::EventSystem::Current();
        if (events) events->SetInputSource(&app.UIInput());
        window = manager ? manager->GetWindow<UIWindowSaveGame>() : nullptr;
        EXPECT_NE(window, nullptr);
        if (window) {
            window->Setup(
                manager, [this] { ++closes; },
                [this](const std::shared_ptr<SaveState>& slot) {
                    replaced.push_back(slot);
                    return Write(slot ? slot->data.index : -1);
                },
                [this] {
                    ++newSaves;
                    return Write(SaveManager::GetLastUnusedIndex());
                });
        }
        running = SaveState::Create(0, TYPE::NORMAL);
        SaveManager::Set(running);
        app.Tick();
    }
    ~UIWindowSaveGameTest() override
    {
        UIWindowSaveGame::SetRealtimeClock({});
        UIWindowSaveGame::isDisplayed = false;
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
        app.Shutdown();
        Engine::Screen::Reset();
    }

    // What the caller's functions do: write the running campaign into the slot, taking
    // `saveTakes` seconds of real time, or give `failWith`.
    SaveResult Write(int index)
    {
        namesWhenSaving.push_back(running->data.saveStateName);
        clock += saveTakes;
        if (failWith) return *failWith;
        SaveResult result;
        SaveManager::Save(TYPE::NORMAL, result, index);
        return result;
    }
    // A manual slot on disk, a little newer than the one before.
    void StoreSlot(int index, const std::string& name = {})
    {
        auto state = SaveState::Create(index, TYPE::NORMAL);
        state->data.saveStateName = name;
        SaveOk(state, TYPE::NORMAL, index);
        now = now + Engine::TimeSpan::FromSeconds(300);
    }
    void StoreAutosave()
    {
        auto autosave = SaveManager::GetAutosaveState();
        SaveOk(autosave, TYPE::AUTOSAVE, autosave->data.index);
        now = now + Engine::TimeSpan::FromSeconds(300);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    void Seconds(double seconds)
    {
        const double end = Engine::Time::TimeSinceStartup() + seconds;
        while (Engine::Time::TimeSinceStartup() < end - 1e-4) app.Tick();
    }
    void Open()
    {
        manager->Open<UIWindowSaveGame>();
        Frames(2);
    }
    std::int64_t Next() const { return Engine::Time::FrameCount() + 1; }
    Engine::ScriptedInput& Script() { return app.Input().Script(); }
    void Click(Engine::GameObject* object)
    {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        Script().Click(Next(), 0, object->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        Frames(3);
    }
    void Key(Engine::KeyCode key)
    {
        Script().TapKey(Next(), key);
        Frames(3);
    }
    void Type(const std::string& text)
    {
        Script().Queue(Next(), Engine::DeviceEvent::TextInput(text));
        Frames(2);
    }
    Engine::GameObject* Part(UIWindow* of, const char* path) const { return of->GetGameObject()->FindChild(path); }
    std::string Text(UIWindow* of, const char* path) const { return Part(of, path)->GetComponent<Engine::Label>()->Text(); }
    std::vector<Engine::GameObject*> Rows() const
    {
        std::vector<Engine::GameObject*> rows;
        for (const auto& entry : window->Entries()) rows.push_back(entry.Get());
        return rows;
    }
    std::string Line1(Engine::GameObject* row) const { return row->FindChild("Line1")->GetComponent<Engine::Label>()->Text(); }
    UIWindow* Current() const { return manager->Current(); }
    template <class T>
    T* CurrentIs() const
    {
        T* typed = dynamic_cast<T*>(Current());
        EXPECT_NE(typed, nullptr) << "another window is open";
        return typed;
    }
    bool HasError(const std::string& part) const
    {
        for (const auto& entry : log.entries) {
            if (entry.type == Engine::LogType::Error && entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Engine::Application app{SceneTests::ContentDir()};
    UIWindowManager* manager = nullptr;
    UIWindowSaveGame* window = nullptr;
    Engine::EventSystem* events = nullptr;
    std::shared_ptr<SaveState> running;
    double clock = 100.0;
    double saveTakes = 0.0;
    std::optional<SaveResult> failWith;
    std::vector<std::shared_ptr<SaveState>> replaced;
    std::vector<std::string> namesWhenSaving;
    int newSaves = 0;
    int closes = 0;
};

// With the mouse every save is listed newest first (an autosave on black, without a save
// button); with no save at all there is no row.
TEST_F(UIWindowSaveGameTest, WithTheMouseEverySaveIsListedNewestFirst)
{
    Open();
    EXPECT_TRUE(Rows().empty());
    manager->Close();
    Frames(2);

    StoreSlot(4);
    StoreAutosave();
    StoreSlot(1);
    Open();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    const std::shared_ptr<SaveState> newestFirst[] = {SaveManager::Get(1), SaveManager::GetAutoSaveStates().front(),
                                                      SaveManager::Get(4)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Line1(rows[i]), newestFirst[i]->GetName());
        EXPECT_EQ(rows[i]->FindChild("Line2")->GetComponent<Engine::Label>()->Text(), newestFirst[i]->data.missionName);
        EXPECT_EQ(rows[i]->FindChild("Line3")->GetComponent<Engine::Label>()->Text(), newestFirst[i]->GetLine3());
        const bool autosave = i == 1;
        EXPECT_EQ(rows[i]->GetComponent<Engine::Image>()->GetColor(),
                  autosave ? UIWindowSaveGameItem::colorAutoSave : UIWindowSaveGameItem::colorSave);
        EXPECT_EQ(rows[i]->FindChild("Save")->ActiveSelf(), !autosave);
        EXPECT_EQ(rows[i]->FindChild("Screenshot")->GetComponent<Engine::Image>()->SpriteName(), "Saves/Hub");
    }
    EXPECT_EQ(UIWindowSaveGameItem::colorSave, (Engine::Color{30.0f / 255.0f, 68.0f / 255.0f, 32.0f / 255.0f, 1.0f}));
    EXPECT_EQ(window->DefaultSelectable(), rows[0]);

    // A damaged slot is listed as the store lists it (undated, so last), and listing it
    // touches no file.
    manager->Close();
    Frames(2);
    SaveTests::WriteText(Slot("4") / "SaveState.sav", "{ not json");
    SaveManager::RefreshSaveStates();
    const std::string files = Snapshot(Root());
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    auto damaged = SaveManager::Get(4);
    ASSERT_TRUE(damaged && !damaged->InfoError().empty());
    EXPECT_EQ(Line1(Rows()[2]), damaged->GetName());
    EXPECT_EQ(Snapshot(Root()), files);
}

// With a gamepad or touch: always the ten manual slots in order, a free one numbered, the
// autosaves left out; the first row has the focus a frame after the opening, and the flag
// says the window is shown until it has closed.
TEST_F(UIWindowSaveGameTest, WithAGamepadOrTouchTheTenSlotsAreListedInOrder)
{
    StoreSlot(2);
    StoreAutosave();
    for (ControllerType type : {ControllerType::GAMEPAD, ControllerType::TOUCH}) {
        SCOPED_TRACE(static_cast<int>(type));
        ControllerManager::SetOverrideControllerType(type);
        EXPECT_FALSE(UIWindowSaveGame::isDisplayed);
        manager->Open<UIWindowSaveGame>();
        Frames(1);
        EXPECT_TRUE(UIWindowSaveGame::isDisplayed);
        Frames(2);
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 10u);
        for (int slot = 0; slot < 10; ++slot) {
            SCOPED_TRACE(slot);
            if (slot == 2) {
                EXPECT_EQ(Line1(rows[slot]), SaveManager::Get(2)->GetName());
            } else {
                ASSERT_NE(rows[slot]->GetComponent<UIWindowSaveGameItemEmpty>(), nullptr);
                EXPECT_EQ(rows[slot]->FindChild("Index")->GetComponent<Engine::Label>()->Text(), std::to_string(slot + 1));
            }
        }
        if (type == ControllerType::GAMEPAD) {
            EXPECT_EQ(events->CurrentSelectedGameObject(), rows[0]);
        }
        manager->Close();
        Frames(2);
        EXPECT_FALSE(UIWindowSaveGame::isDisplayed);
    }
}

// With the mouse a new save first asks for a name: the panel opens with the default name,
// focused; Backspace erases a letter and closes nothing; the typed name (cleaned) is the one
// the running campaign is saved under; the list then shows the new slot.
TEST_F(UIWindowSaveGameTest, WithTheMouseANewSaveTakesTheTypedNameCleaned)
{
    Open();
    Click(Part(window, "NewSave"));
    auto* panel = Part(window, "NewSavePanel")->GetComponent<UIPanel>();
    EXPECT_EQ(panel->GetState(), UIPanel::STATE::OPEN);
    auto* field = Part(window, "NewSavePanel/Content/NameField")->GetComponent<Engine::InputField>();
    EXPECT_EQ(field->Text(), running->GetDefaultName());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(events->CurrentSelectedGameObject(), field->GetGameObject());

    Key(Engine::KeyCode::Backspace);
    const std::string shortened = running->GetDefaultName().substr(0, running->GetDefaultName().size() - 1);
    EXPECT_EQ(field->Text(), shortened);
    EXPECT_EQ(Current(), window) << "Backspace closes nothing";
    EXPECT_EQ(closes, 0);

    // Markup stays text; a control character is dropped; the whole name stops at 64 letters.
    Type(" <b>Ölfeld</b>\x07" + std::string(80, 'x'));
    Click(Part(window, "NewSavePanel/Content/Confirm"));
    ASSERT_EQ(namesWhenSaving.size(), 1u);
    const std::string& name = namesWhenSaving[0];
    EXPECT_EQ(name.rfind(shortened + " <b>Ölfeld</b>x", 0), 0u) << name;
    EXPECT_EQ(name.find('\x07'), std::string::npos);
    EXPECT_EQ(UIWindowSaveGame::CleanText(name, 1000), name);
    // 64 characters, the "Ö" counted once.
    EXPECT_EQ(name.size(), 65u);
    EXPECT_EQ(newSaves, 1);

    auto* info = CurrentIs<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info, "Message"), "The game has been saved.");
    info->BtnValidate();
    Frames(2);
    EXPECT_EQ(Current(), window);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_THAT(Line1(Rows()[0]), HasSubstr(" | " + name)) << "shown as plain text";
    EXPECT_EQ(panel->GetState(), UIPanel::STATE::CLOSE);

    // Whatever sends the name, the window keeps display text only.
    window->SaveStateNameChanged("A\x1b[2J\tname\xc2\x85" + std::string(70, 'y'));
    EXPECT_EQ(window->NewSaveName(), "A[2Jname" + std::string(56, 'y'));
}

// With a gamepad or touch a new save starts at once, without a name; without a new-save
// function it succeeds. The in-progress window shows its terms while it runs.
TEST_F(UIWindowSaveGameTest, WithAGamepadOrTouchANewSaveStartsAtOnceWithoutAName)
{
    for (ControllerType type : {ControllerType::GAMEPAD, ControllerType::TOUCH}) {
        SCOPED_TRACE(static_cast<int>(type));
        ControllerManager::SetOverrideControllerType(type);
        running->data.saveStateName = "left over";
        Open();
        window->OpenNewSavePopup();
        Frames(1);
        auto* progress = CurrentIs<UIWindowSaveInProgress>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(Text(progress, "Title"), "Saved games");
        EXPECT_EQ(Text(progress, "Message"), "Saving, please wait...");
        EXPECT_EQ(Part(window, "NewSavePanel")->GetComponent<UIPanel>()->GetState(), UIPanel::STATE::CLOSE);
        Frames(2);
        ASSERT_FALSE(namesWhenSaving.empty());
        EXPECT_EQ(namesWhenSaving.back(), "");
        EXPECT_NE(CurrentIs<UIWindowInfo>(), nullptr);
    }
    EXPECT_EQ(newSaves, 2);

    window->Setup(manager, {}, {}, {});
    Open();
    window->NewSave();
    Frames(3);
    auto* info = CurrentIs<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info, "Message"), "The game has been saved.");
    EXPECT_EQ(newSaves, 2);
}

// The completion is shown about three seconds after the save began when it took more than
// nothing and under two seconds; otherwise at once.
TEST_F(UIWindowSaveGameTest, TheCompletionWaitsOnlyForASaveOfMoreThanNothingAndUnderTwoSeconds)
{
    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    const struct {
        double takes;
        double shownAfter;
    } cases[] = {{0.0, 0.0}, {0.5, 2.5}, {1.9, 1.1}, {2.0, 0.0}, {3.5, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takes);
        saveTakes = c.takes;
        Open();
        window->NewSave();
        Frames(2);  // the in-progress window has opened and run the save
        ASSERT_EQ(namesWhenSaving.size(), static_cast<std::size_t>(&c - cases + 1));
        if (c.shownAfter > 0.0) {
            Seconds(c.shownAfter - 0.15);
            EXPECT_NE(dynamic_cast<UIWindowSaveInProgress*>(Current()), nullptr) << "still in progress";
            Seconds(0.3);
        } else {
            Frames(1);
        }
        auto* info = CurrentIs<UIWindowInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Text(info, "Message"), "The game has been saved.");
    }
}

// A failed save reports the store's error as the one argument of the failure term, as plain
// text, and leaves the list as it was; validating reopens the save window.
TEST_F(UIWindowSaveGameTest, AFailedSaveShowsItsErrorAndLeavesTheList)
{
    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    StoreSlot(3);
    Open();
    const struct {
        std::string error;
        std::string shown;
    } cases[] = {
        {"No current savestate", "The game could not be saved: No current savestate"},
        {"{0} <i>disk</i>\n full", "The game could not be saved: {0} <i>disk</i> full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto before = Rows();
        const std::string files = Snapshot(Root());
        failWith = SaveResult::Fail(c.error);
        window->NewSave();
        Frames(3);
        auto* info = CurrentIs<UIWindowInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Text(info, "Title"), "Saved games");
        EXPECT_EQ(Text(info, "Message"), c.shown);
        EXPECT_EQ(Rows(), before) << "no refresh";
        EXPECT_EQ(Snapshot(Root()), files);
        info->BtnValidate();
        Frames(2);
        EXPECT_EQ(Current(), window);
    }
}

// Replacing asks first: cancel returns to the unchanged list; validation saves the campaign
// into that slot under the slot's name and reports it.
TEST_F(UIWindowSaveGameTest, ReplacingASaveAsksThenWritesUnderTheSlotsName)
{
    StoreSlot(5, "Before the tomb");
    Open();
    const std::string files = Snapshot(Root());
    Click(Rows()[0]->FindChild("Save"));
    auto* warning = CurrentIs<UIWindowWarning>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(Text(warning, "Title"), "Overwrite this save?");
    EXPECT_EQ(Text(warning, "Message"), "The campaign will be written over this save. The old one cannot be recovered.");
    warning->BtnCancel();
    Frames(2);
    EXPECT_EQ(Current(), window);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(Snapshot(Root()), files);
    ASSERT_EQ(Rows().size(), 1u);

    Click(Rows()[0]->FindChild("Save"));
    CurrentIs<UIWindowWarning>()->BtnValidate();
    Frames(3);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]->data.index, 5);
    EXPECT_THAT(namesWhenSaving, ElementsAre("Before the tomb"));
    EXPECT_EQ(SaveManager::Get(5)->data.saveStateName, "Before the tomb");
    auto* info = CurrentIs<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info, "Message"), "The game has been saved.");
    info->BtnValidate();
    Frames(2);
    EXPECT_EQ(Current(), window);
}

// A failed replace leaves the running campaign under its own name, the list and the files as
// they were, and shows the failure.
TEST_F(UIWindowSaveGameTest, AFailedReplaceKeepsTheCampaignsOwnName)
{
    StoreSlot(5, "Someone else's");
    running->data.saveStateName = "Mine";
    Open();
    const auto before = Rows();
    const std::string files = Snapshot(Root());
    failWith = SaveResult::Fail("No current savestate");
    Click(Rows()[0]->FindChild("Save"));
    CurrentIs<UIWindowWarning>()->BtnValidate();
    Frames(3);
    EXPECT_THAT(namesWhenSaving, ElementsAre("Someone else's")) << "the slot's name while it is written";
    EXPECT_EQ(running->data.saveStateName, "Mine");
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Snapshot(Root()), files);
    auto* info = CurrentIs<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info, "Message"), "The game could not be saved: No current savestate");
}

// A free slot saves at once, as a new NORMAL save of its index without a name; an autosave's
// row offers no overwrite.
TEST_F(UIWindowSaveGameTest, AFreeSlotSavesWithoutAQuestionAndAnAutosaveCannotBeOverwritten)
{
    ControllerManager::SetOverrideControllerType(ControllerType::TOUCH);
    running->data.saveStateName = "Mine";
    Open();
    Click(Rows()[3]);
    Frames(1);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]->data.index, 3);
    EXPECT_EQ(replaced[0]->data.type, TYPE::NORMAL);
    EXPECT_EQ(replaced[0]->data.saveStateName, "");
    EXPECT_THAT(namesWhenSaving, ElementsAre(""));
    ASSERT_NE(SaveManager::Get(3), nullptr);
    EXPECT_NE(CurrentIs<UIWindowInfo>(), nullptr);

    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    StoreAutosave();
    Open();
    Engine::GameObject* autosaveRow = Rows()[0];
    ASSERT_EQ(autosaveRow->GetComponent<UIWindowSaveGameItem>()->GetSaveState()->data.type, TYPE::AUTOSAVE);
    EXPECT_FALSE(autosaveRow->FindChild("Save")->ActiveSelf());
    autosaveRow->GetComponent<UIWindowSaveGameItem>()->BtnSave();
    Frames(2);
    EXPECT_EQ(Current(), window) << "no question, no save";
    EXPECT_EQ(replaced.size(), 1u);
}

// Deleting asks first: cancel keeps the slot; validation deletes it and reopens the rebuilt
// list. An autosave can be deleted too.
TEST_F(UIWindowSaveGameTest, DeletingASaveAsksThenReopensTheRebuiltList)
{
    StoreSlot(2);
    StoreAutosave();
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    const std::string files = Snapshot(Root());
    Click(Rows()[0]->FindChild("Delete"));
    auto* warning = CurrentIs<UIWindowWarning>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(Text(warning, "Title"), "Delete this save?");
    EXPECT_EQ(Text(warning, "Message"), "This save will be removed for good.");
    warning->BtnCancel();
    Frames(2);
    EXPECT_EQ(Current(), window);
    EXPECT_EQ(Snapshot(Root()), files);
    ASSERT_EQ(Rows().size(), 2u);

    Click(Rows()[0]->FindChild("Delete"));
    CurrentIs<UIWindowWarning>()->BtnValidate();
    Frames(3);
    EXPECT_EQ(Current(), window);
    EXPECT_TRUE(SaveManager::GetAutoSaveStates().empty());
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Line1(Rows()[0]), SaveManager::Get(2)->GetName());
}

// Releasing Escape presses the close button; its buttons answer only in the window's context.
TEST_F(UIWindowSaveGameTest, EscapePressesTheCloseButton)
{
    Open();
    Key(Engine::KeyCode::Escape);
    EXPECT_EQ(closes, 1);
    ASSERT_NE(GameContextSystem::Instance(), nullptr);
    for (const char* button : {"Close", "NewSave", "NewSavePanel/Content/Confirm", "NewSavePanel/Content/Cancel"}) {
        SCOPED_TRACE(button);
        EXPECT_NE(Part(window, button)->GetComponent<Brasswick::UI::UiButtonConstraintContext>(), nullptr);
    }
}

// A row template that is not there is an error naming it; the other rows are still listed.
TEST_F(UIWindowSaveGameTest, AMissingRowTemplateIsNamedAndTheRestIsListed)
{
    ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    StoreSlot(1);
    const nlohmann::json fields = {{"defaultSelectable", "Close"},
                                   {"entries", "Entries/Viewport/Content"},
                                   {"entryTemplate", "UI/WindowSaveGameItemGone"}};
    window->LoadFields(Engine::FieldReader(fields, "test"));
    Open();
    EXPECT_TRUE(HasError("UI/WindowSaveGameItemGone"));
    EXPECT_EQ(Rows().size(), 9u) << "the nine free slots";
    EXPECT_EQ(Current(), window);
}

// The window as drawn: under touch the ten slots scroll inside it, clear of its buttons; with
// the mouse the name panel over the list. Written where CINDRAL_SCREENSHOT_DIR says, to look at.
TEST_F(UIWindowSaveGameTest, TheSaveWindowIsPhotographedAsShown)
{
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : folder.Path() / "shots";
    fs::create_directories(into);
    auto shoot = [&](const char* name) {
        const fs::path file = into / name;
        fs::remove(file);
        app.Render().CaptureScreenshotTo(file);
        app.Tick();
        const auto picture = Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    };
    StoreSlot(1, "Before the <b>tomb</b>");
    StoreAutosave();
    ControllerManager::SetOverrideControllerType(ControllerType::TOUCH);
    Open();
    Seconds(1.0);
    shoot("save-touch-headless.png");

    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    Open();
    Click(Part(window, "NewSave"));
    Seconds(1.0);
    shoot("save-name-headless.png");
}

} // namespace
