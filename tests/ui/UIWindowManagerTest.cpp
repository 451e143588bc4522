/*
 * Drives the window manager frame by frame and checks when windows open and close, what the two
 * blockers do meanwhile and whom the callbacks reach. Open and Close just place a request that is
 * carried out at the end of the frame, so the tests look once before and once after letting frames
 * pass. Recording windows write their hooks into one shared list, which shows the order across
 * windows as well as within one. They are added after the manager's Initialize, which gathers the
 * menu's own windows. The last tests use the real info and warning windows for contexts, texts and
 * answers.
 */
#include "MenuWindowsFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"
#include "ui/UIWindowWarning.h"
#include "ui/contexts/GameContextInfo.h"
#include "ui/contexts/GameContextWarning.h"

#include <gmock/gmock.h>

namespace MenuTests {
namespace {

using namespace Cindral::Dungeon::UI;
using ::testing::ElementsAre;

// A window that writes down its hooks, with what the window showed at each; its close can be
// made to wait on the time manager.
class RecordingWindow : public UIWindow {
public:
    // Points at the fixture's list and must be set before any hook runs, as Note writes through it
    // unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Zero closes without waiting; a positive value holds BeforeClose open, so a test can act in
    // the middle of a close.
    float closeSeconds = 0.0f;

protected:
    // Builds entries such as "A BeforeOpen opened": the flag is set but the object is still
    // inactive. "shown" is added once the object is active, so a wrong order of flag and
    // visibility changes the text.
    void Note(const char* hook) { log->push_back(name + " " + hook + (isOpened ? " opened" : "") + (GetGameObject()->ActiveSelf() ? " shown" : "")); }
    void BeforeOpen() override { Note("BeforeOpen"); }
    void AfterOpen() override { Note("AfterOpen"); }
    Brasswick::Engine::Routine BeforeClose() override
    {
        Note("BeforeClose");
        // The wait splits the hook in two: the entry above is written when the close starts, the
        // one below when the time is up, even if the manager has stopped waiting by then.
        if (closeSeconds > 0.0f) co_yield Brasswick::Engine::WaitForSeconds(closeSeconds);
        Note("BeforeClose end");
    }
    void AfterClose() override { Note("AfterClose"); }
};
// Two sibling types, because the manager finds windows by type: a shared class would leave Open no
// way to tell the two apart.
class RecordingA : public RecordingWindow {};
class RecordingB : public RecordingWindow {};

class UIWindowManagerTest : public MenuWindowsTest {
protected:
    // Does by hand what the manager's Initialize does for the menu's windows: registers the window
    // and initializes it. Log and name are set before either step, so a hook can write from the
    // moment the manager knows the window.
    template <class T>
    T* AddRecording(const char* name)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->SetParent(Object("MainMenuCanvas/Windows"));
        auto* window = object->AddComponent<T>();
        window->log = &hooks;
        window->name = name;
        manager->AddWindow(window);
        window->Initialize();
        return window;
    }
    Engine::GameObject* Dimmer() { return manager->BackgroundUiBlocker(); }
    Engine::GameObject* Catcher() { return manager->ForegroundUiBlocker(); }
    float DimmerAlpha() { return Dimmer()->GetComponent<Engine::Image>()->GetColor().a; }
    // Gives -1 without a context system, so a comparison of layers fails plainly and does not read
    // through null.
    int Layer() { return GameContextSystem::Instance() ? GameContextSystem::Instance()->layer : -1; }

    std::vector<std::string> hooks;
};

TEST_F(UIWindowManagerTest, InitializeHidesTheBlockersAndGathersEveryWindowClosed)
{
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(Dimmer(), nullptr);
    ASSERT_NE(Catcher(), nullptr);
    // Both blockers are switched on first; otherwise finding them inactive later would not show
    // that Initialize hides them.
    Dimmer()->SetActive(true);
    Catcher()->SetActive(true);
    manager->Initialize();
    EXPECT_FALSE(Catcher()->ActiveSelf()) << "the catcher goes at once";
    EXPECT_TRUE(Dimmer()->ActiveSelf()) << "the dimmer fades out first";
    Seconds(0.8f);
    EXPECT_FALSE(Dimmer()->ActiveSelf());
    ASSERT_EQ(manager->WindowList().size(), 9u)
        << "info, warning, new game, load, both settings, credits, artbook and soundtrack";

    // The two settings windows are told apart: the full one is no reduced one.
    auto* console = manager->GetWindow<UIWindowSettingsConsole>();
    auto* full = manager->GetWindow<UIWindowSettings>();
    ASSERT_TRUE(console && full);
    // Both are cast to the common base so that the pointers can be compared as objects, whatever
    // their own types.
    EXPECT_NE(static_cast<UIWindow*>(console), static_cast<UIWindow*>(full));
    for (const auto& window : manager->WindowList()) {
        SCOPED_TRACE(window->GetGameObject()->Name());
        EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(window->isOpened);
    }
}

// Open and close run their hooks in order at the end of the frame; the window's onClose is
// taken and cleared before it runs, so one that sets up the next close is kept.
TEST_F(UIWindowManagerTest, HooksRunInOrderAndOnCloseRunsOnceAfterTheClose)
{
    int closes = 0;
    int managerCloses = 0;
    manager->Initialize([&] { ++managerCloses; });
    auto* a = AddRecording<RecordingA>("A");
    // The window is returned at once although nothing is open yet, so a caller can set it up
    // before it is shown.
    EXPECT_EQ(manager->Open<RecordingA>(), a);
    EXPECT_TRUE(hooks.empty()) << "nothing before the end of the frame";
    EXPECT_EQ(manager->Current(), nullptr);
    Frames(1);
    // isOpened is set before BeforeOpen, and the object becomes active between the two hooks. A
    // window can therefore prepare its content in BeforeOpen while still hidden.
    EXPECT_THAT(hooks, ElementsAre("A BeforeOpen opened", "A AfterOpen opened shown"));
    EXPECT_EQ(manager->Current(), a);

    // The callback replaces itself while it runs. The manager has to move it out first: run in
    // place, the assignment would destroy the function being executed, and clearing it afterwards
    // would lose the new one. If the replacement ran in the same close, the count would be 11 and
    // not 1.
    a->onClose = [&] {
        ++closes;
        a->onClose = [&] { closes += 10; };
    };
    hooks.clear();
    manager->Close();
    Frames(1);
    // The mirror image of opening: the flag is already down when BeforeClose starts, the object
    // stays visible until that hook has ended, and AfterClose sees neither.
    EXPECT_THAT(hooks, ElementsAre("A BeforeClose shown", "A BeforeClose end shown", "A AfterClose"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(a->onClose) << "the callback set by onClose itself is kept";
    EXPECT_EQ(managerCloses, 1);
    EXPECT_EQ(manager->Current(), nullptr);

    // Close with no window still tells the screen, at the end of the frame.
    manager->Close();
    EXPECT_EQ(managerCloses, 1);
    Frames(1);
    EXPECT_EQ(managerCloses, 2);
    EXPECT_EQ(closes, 1) << "no window closed";
}

TEST_F(UIWindowManagerTest, OnlyTheLastOpenOfAFrameRunsAndReopeningClosesFirst)
{
    int managerCloses = 0;
    manager->Initialize([&] { ++managerCloses; });
    AddRecording<RecordingA>("A");
    auto* b = AddRecording<RecordingB>("B");
    // The second request replaces the first before the frame ends, so A leaves no hook at all, not
    // even a BeforeOpen.
    manager->Open<RecordingA>();
    manager->Open<RecordingB>();
    Frames(1);
    EXPECT_THAT(hooks, ElementsAre("B BeforeOpen opened", "B AfterOpen opened shown")) << "A is never opened";
    EXPECT_EQ(manager->Current(), b);

    int closes = 0;
    b->onClose = [&] { ++closes; };
    hooks.clear();
    // Opening the window that is already current is no shortcut: it goes through a whole close,
    // with onClose, and then a whole open.
    manager->Open<RecordingB>();
    Frames(1);
    EXPECT_THAT(hooks, ElementsAre("B BeforeClose shown", "B BeforeClose end shown", "B AfterClose",
                                   "B BeforeOpen opened", "B AfterOpen opened shown"));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(managerCloses, 0) << "replacing a window never tells the screen";
}

// A close waiting for its BeforeClose, cut by the next Open: the window is hidden and its
// AfterClose and onClose run before the next window opens.
TEST_F(UIWindowManagerTest, ACutCloseIsFinishedBeforeTheNextSequence)
{
    manager->Initialize();
    auto* a = AddRecording<RecordingA>("A");
    AddRecording<RecordingB>("B");
    a->closeSeconds = 1.0f;
    manager->Open<RecordingA>();
    Frames(1);
    int closes = 0;
    a->onClose = [&] { ++closes; };
    // B cannot open yet: A is current and its BeforeClose takes one second, so two frames later A
    // is still visible.
    manager->Open<RecordingB>();
    Frames(2);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf()) << "still closing";
    hooks.clear();
    // No frame passes before the checks below, so the rest of A's close must run inside this call,
    // while B's opening still waits for the end of the frame.
    manager->Open<RecordingB>();
    EXPECT_THAT(hooks, ElementsAre("A AfterClose"));
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(closes, 1);
    Frames(1);
    EXPECT_THAT(hooks, ElementsAre("A AfterClose", "B BeforeOpen opened", "B AfterOpen opened shown"));
    // The hook itself runs to its end on the time manager, and nothing runs twice.
    Seconds(1.2f);
    EXPECT_EQ(hooks.back(), "A BeforeClose end");
    EXPECT_EQ(closes, 1);
}

TEST_F(UIWindowManagerTest, AMissingWindowTypeClosesTheCurrentOneAndNamesTheType)
{
    // A local type that is never registered, so no lookup can find it.
    class UIWindowElsewhere : public UIWindow {};
    manager->Initialize();
    auto* credits = manager->Open<UIWindowCredits>();
    Frames(1);
    Frames(1);
    ASSERT_TRUE(credits->isOpened);
    // Cleared so that the count covers the two calls below. One error for both means that
    // GetWindow fails silently and Open reports.
    log.entries.clear();
    EXPECT_EQ(manager->GetWindow<UIWindowElsewhere>(), nullptr);
    EXPECT_EQ(manager->Open<UIWindowElsewhere>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"UIWindowManager: no window of type", "UIWindowElsewhere"}), 1);
    Frames(1);
    EXPECT_FALSE(credits->isOpened);
    EXPECT_FALSE(credits->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager->Current(), nullptr);

    // A manager whose container has no windows at all.
    Engine::GameObject* bare = scene->CreateGameObject("Bare");
    // This manager is never initialized and has no window. Looking up, opening, closing and the
    // frame that follows must all cope with that.
    auto* empty = bare->AddComponent<UIWindowManager>();
    EXPECT_EQ(empty->GetWindow<UIWindowInfo>(), nullptr);
    EXPECT_EQ(empty->Open<UIWindowInfo>(), nullptr);
    empty->Close();
    Frames(1);
}

TEST_F(UIWindowManagerTest, TheDimmerFadesInAndOutAndStaysDarkBetweenTwoWindows)
{
    manager->Initialize();
    // Lets the fade-out started by Initialize finish, so that the fade-in is measured from a
    // dimmer that is off.
    Seconds(1.0f);
    ASSERT_FALSE(Dimmer()->ActiveSelf());
    manager->Open<UIWindowCredits>();
    Frames(1);
    Frames(1);
    EXPECT_TRUE(Dimmer()->ActiveSelf());
    EXPECT_FALSE(Catcher()->ActiveSelf()) << "the catcher is down once the window is open";
    EXPECT_LT(DimmerAlpha(), 0.1f);
    Seconds(0.25f);
    EXPECT_GT(DimmerAlpha(), 0.1f);
    // An in-sine curve follows 1 - cos(t * 90°): halfway through its time it has covered about
    // 0.29 of the way, where a linear fade would have covered half.
    EXPECT_LT(DimmerAlpha(), 0.5f) << "in-sine starts slowly";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(DimmerAlpha(), UIWindowManager::kDimmerAlpha);

    // Replaced: the fade-out is still in its delay when the next open shows it again.
    manager->Open<UIWindowLoadGame>();
    Frames(1);
    Frames(1);
    // Looks at the alpha after each frame, because a short flicker between the two windows would
    // be gone by the end.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(DimmerAlpha(), UIWindowManager::kDimmerAlpha);
    }

    manager->Close();
    Frames(1);
    // Still inside the 0.2 s delay, so the alpha has not moved. The next 0.3 s lead past the delay
    // into the fade itself, where it lies between both ends.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(DimmerAlpha(), UIWindowManager::kDimmerAlpha) << "0.2 s before the fade";
    Seconds(0.3f);
    EXPECT_GT(DimmerAlpha(), 0.0f);
    EXPECT_LT(DimmerAlpha(), UIWindowManager::kDimmerAlpha);
    EXPECT_TRUE(Dimmer()->ActiveSelf());
    // Shown again mid-fade: from the alpha it has, not from 0.
    const float mid = DimmerAlpha();
    UIWindowManager::UiBlockerSetActive(Dimmer(), true, true);
    Frames(1);
    // A fade-in that restarted from 0 would fall below the alpha noted before and show as a flash.
    EXPECT_GE(DimmerAlpha(), mid);
    UIWindowManager::UiBlockerSetActive(Dimmer(), false, true);
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.0f);
    EXPECT_FALSE(Dimmer()->ActiveSelf());

    // Without an image, or without animation, a blocker switches at once.
    Engine::GameObject* plain = scene->CreateGameObject("Plain");
    UIWindowManager::UiBlockerSetActive(plain, false, true);
    EXPECT_FALSE(plain->ActiveSelf());
    UIWindowManager::UiBlockerSetActive(plain, true, true);
    EXPECT_TRUE(plain->ActiveSelf());
    UIWindowManager::UiBlockerSetActive(Dimmer(), true, false);
    EXPECT_TRUE(Dimmer()->ActiveSelf());
    // A null blocker is accepted; the test ends here because returning without a crash is the
    // whole check.
    UIWindowManager::UiBlockerSetActive(nullptr, true, true);
}

// The catcher is up while a window closes: the window's BeforeClose sees it.
TEST_F(UIWindowManagerTest, TheCatcherIsUpWhileAWindowCloses)
{
    manager->Initialize();
    auto* a = AddRecording<RecordingA>("A");
    a->closeSeconds = 0.5f;
    manager->Open<RecordingA>();
    Frames(1);
    manager->Close();
    // Two frames start the close, which then waits 0.5 s in BeforeClose; the 0.6 s further down
    // outlast it.
    Frames(2);
    EXPECT_TRUE(Catcher()->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(Catcher()->ActiveSelf());
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
}

// Over the menu, the shared windows push their context on a layer of their own and pop it.
TEST_F(UIWindowManagerTest, TheMenusSharedWindowsPushAndPopTheirContexts)
{
    manager->Initialize();
    ASSERT_NE(GameContextSystem::Instance(), nullptr);
    // Layers are compared with the one found at the start, so the test does not depend on how many
    // the menu itself has pushed.
    const int base = Layer();
    // Each Open call has its own window type; wrapping them as functions returning the base
    // pointer lets one loop run both. Each case closes its window again, so the next starts from
    // the same layer.
    const struct {
        const char* name;
        std::function<UIWindow*()> open;
        Brasswick::GameSystems::Contexts::IGameContext* context;
    } cases[] = {
        {"info", [&] { return manager->Open<UIWindowInfo>(); }, Cindral::Contexts::GameContextInfo::Instance()},
        {"warning", [&] { return manager->Open<UIWindowWarning>(); }, Cindral::Contexts::GameContextWarning::Instance()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.open(), nullptr);
        Frames(1);
        EXPECT_EQ(Layer(), base + 1);
        EXPECT_TRUE(GameContextSystem::HasContext(c.context));
        manager->Close();
        Frames(1);
        EXPECT_EQ(Layer(), base);
        EXPECT_FALSE(GameContextSystem::HasContext(c.context));
    }
}

TEST_F(UIWindowManagerTest, TheInfoWindowShowsItsTextsAsGivenAndStaysOpenWithoutACallback)
{
    manager->Initialize();
    auto* info = manager->Open<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    int validated = 0;
    info->Setup("Title one", "first", [&] { ++validated; });
    // Called before a frame has passed, so the window first shows these texts. The counter ends at
    // 10 if just this callback runs; 1 or 11 would mean the first one had survived.
    info->Setup("Load failed", "<color=red>Meta.sav</color> missing", [&] { validated += 10; });
    Frames(2);
    EXPECT_EQ(Object("MainMenuCanvas/Windows/WindowInfo/Title")->GetComponent<Engine::Label>()->Text(), "Load failed");
    auto* message = Object("MainMenuCanvas/Windows/WindowInfo/Message")->GetComponent<Engine::Label>();
    EXPECT_EQ(message->Text(), "<color=red>Meta.sav</color> missing");
    EXPECT_FALSE(message->IsRich()) << "an error text is never read as markup";
    Click(Object("MainMenuCanvas/Windows/WindowInfo/Validate"));
    EXPECT_EQ(validated, 10) << "a second Setup replaces the first callback";

    // An empty function must be tested before it is called, as calling one throws. Validating then
    // does nothing, and the window stays current.
    info->Setup("T", "M", {});
    info->BtnValidate();
    Frames(2);
    EXPECT_TRUE(info->isOpened);
    EXPECT_EQ(manager->Current(), info);
}

TEST_F(UIWindowManagerTest, TheWarningRunsTheAnswerItWasGiven)
{
    manager->Initialize();
    auto* warning = manager->Open<UIWindowWarning>();
    ASSERT_NE(warning, nullptr);
    std::vector<std::string> answers;
    warning->Setup("Delete?", "Sure?", [&] { answers.push_back("cancel"); }, [&] { answers.push_back("validate"); });
    Frames(2);
    // Both buttons can be pressed in turn because the answers just write themselves down. Closing
    // is left to the callbacks, so one that should end the question has to close or replace the
    // window itself.
    Click(Object("MainMenuCanvas/Windows/WindowWarning/Cancel"));
    Click(Object("MainMenuCanvas/Windows/WindowWarning/Validate"));
    EXPECT_THAT(answers, ElementsAre("cancel", "validate"));
    EXPECT_TRUE(warning->isOpened) << "the window never closes itself";
}

} // namespace
} // namespace MenuTests
