/*
 * Exercises the info, warning and save-in-progress windows through the window manager: the context
 * layer each one pushes and pops, the fitting of long messages, and the handover from a running
 * action to its outcome. The fixture loads the configuration, then the windows, and initializes
 * the manager itself. Tests open a window, call Setup in the same frame, and tick before they look
 * at the result. Layers are compared with the value read at the start of the test, not with a
 * fixed number.
 */
#include "saves/SaveStoreFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowSaveInProgress.h"
#include "ui/UIWindowWarning.h"
#include "ui/contexts/GameContextInfo.h"
#include "ui/contexts/GameContextSaveInProgress.h"
#include "ui/contexts/GameContextWarning.h"

#include <gmock/gmock.h>

namespace {

namespace Engine = Brasswick::Engine;
using namespace Cindral::Dungeon::UI;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::GameSystems::Contexts::IGameContext;

// The shared windows on their own, with the configuration (time manager, context system).
class SharedWindowsTest : public SaveTests::SaveStoreTest {
protected:
    SharedWindowsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        EXPECT_NE(app.Scenes().LoadScene("Config", Engine::LoadSceneMode::Additive), nullptr);
        // The configuration gets a frame of its own before the windows are loaded, so that the
        // context system they push to is already running.
        app.Tick();
        Engine::Log::SetEnabled(true);
        EXPECT_NE(app.Scenes().LoadScene("TestWindows", Engine::LoadSceneMode::Additive), nullptr);
        auto managers = Engine::GameObject::FindObjectsOfType<UIWindowManager>(true);
        EXPECT_EQ(managers.size(), 1u);
        manager = managers.empty() ? nullptr : managers.front();
        if (manager) manager->Initialize();
        app.Tick();
    }
    ~SharedWindowsTest() override { app.Shutdown(); }

    // Gives -1 when there is no context system, so reading the layer needs no check first.
    int Layer() const { return GameContextSystem::Instance() ? GameContextSystem::Instance()->layer : -1; }
    // The front context of the list, or null if there is no list or the front is not an
    // IGameContext. Unlike Layer, it needs the context system to exist.
    IGameContext* Top() const
    {
        auto* list = GameContextSystem::Instance()->GetContextList(-1);
        return list ? dynamic_cast<IGameContext*>(list->front()) : nullptr;
    }
    std::string Text(UIWindow* window, const char* child)
    {
        return window->GetGameObject()->FindChild(child)->GetComponent<Engine::Label>()->Text();
    }

    // A member of the derived class, so it is destroyed before the base fixture's own members,
    // after the destructor has shut it down.
    Engine::Application app{SceneTests::ContentDir()};
    UIWindowManager* manager = nullptr;
};

// Each shared window: filled right after Open, its texts and context are there once it has
// opened; its close pops the layer it pushed.
TEST_F(SharedWindowsTest, EachPushesItsContextOnItsOwnLayerAndPopsItOnClose)
{
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(GameContextSystem::Instance(), nullptr);
    const int base = Layer();
    // The windows' Setup calls take different arguments, so each row wraps opening and filling in
    // one function that returns the common base type.
    const struct {
        const char* name;
        std::function<UIWindow*()> open;
        IGameContext* context;
    } cases[] = {
        {"info", [&] { auto* w = manager->Open<UIWindowInfo>(); w->Setup("Saved", "All went well", {}); return w; },
         Cindral::Contexts::GameContextInfo::Instance()},
        {"warning", [&] { auto* w = manager->Open<UIWindowWarning>(); w->Setup("Saved", "All went well", {}, {}); return w; },
         Cindral::Contexts::GameContextWarning::Instance()},
        {"save in progress",
         [&] { auto* w = manager->Open<UIWindowSaveInProgress>(); w->Setup("Saved", "All went well", {}); return w; },
         Cindral::Contexts::GameContextSaveInProgress::Instance()},
    };
    // The rows share one manager and one layer count: each must end back at base, or the next
    // row's check for base + 1 would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIWindow* window = c.open();
        ASSERT_NE(window, nullptr);
        app.Tick();
        EXPECT_TRUE(window->isOpened);
        EXPECT_EQ(Layer(), base + 1);
        EXPECT_EQ(Top(), c.context);
        EXPECT_EQ(Text(window, "Title"), "Saved");
        EXPECT_EQ(Text(window, "Message"), "All went well");
        manager->Close();
        app.Tick();
        EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Layer(), base);
    }
}

// An error cause of any length stays inside the message box of the info and warning windows,
// clear of the title: smaller type first, then cut with a mark. The next short message is shown
// whole in the template's type again.
TEST_F(SharedWindowsTest, ALongMessageStaysInsideItsBoxAndAShortOneAfterItIsWhole)
{
    ASSERT_NE(manager, nullptr);
    std::string cause;
    // 400 repeats of 39 characters make 15600, far more than the box can hold even in the smallest
    // type, so the text has to be cut as well as shrunk.
    for (int i = 0; i < 400; ++i) cause += "Dungeon.sav.ref: the file is cut short ";
    const struct {
        const char* name;
        std::function<UIWindow*(const std::string&)> open;
    } cases[] = {
        {"info", [&](const std::string& m) { auto* w = manager->Open<UIWindowInfo>(); w->Setup("Load failed", m, {}); return w; }},
        {"warning",
         [&](const std::string& m) { auto* w = manager->Open<UIWindowWarning>(); w->Setup("Load failed", m, {}, {}); return w; }},
    };
    const auto rect = [](UIWindow* window, const char* child) {
        return window->GetGameObject()->FindChild(child)->GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIWindow* window = c.open("Short");
        ASSERT_NE(window, nullptr);
        app.Tick();
        auto* message = window->GetGameObject()->FindChild("Message")->GetComponent<Engine::Label>();
        // Read while a short message is shown, before anything has shrunk the type. The label
        // pointer is kept across the closings below, so the test relies on the manager showing the
        // same window object each time it opens.
        const int templateSize = message->FontSize();
        manager->Close();
        app.Tick();

        window = c.open(cause);
        app.Tick();
        const Engine::UIRect box = rect(window, "Message");
        // PreferredSize(1) is the height the text needs, hence the comparison with the box's y
        // size. The half unit allows for rounding.
        EXPECT_LE(message->PreferredSize(1), box.Size().y + 0.5f) << "the text fits its box";
        // Screen y grows upwards, so the box is below the title when its top edge does not pass
        // the title's bottom edge.
        EXPECT_LE(box.Max().y, rect(window, "Title").Min().y + 0.5f) << "the box lies below the title";
        EXPECT_LT(message->Text().size(), cause.size());
        EXPECT_TRUE(message->Text().ends_with("\xE2\x80\xA6"));
        // Shrinking stops at 12 or above; what still does not fit is cut.
        EXPECT_GE(message->FontSize(), 12);
        manager->Close();
        app.Tick();

        window = c.open("All went well");
        app.Tick();
        EXPECT_EQ(Text(window, "Message"), "All went well");
        // The label is reused, so a size left over from the long message would show here.
        EXPECT_EQ(message->FontSize(), templateSize);
        manager->Close();
        app.Tick();
    }
}

// The save-in-progress window runs its action once it is open, once; an action that opens the
// outcome replaces it, and the layers come back to one.
TEST_F(SharedWindowsTest, SaveInProgressRunsItsActionOnceOpenAndTheOutcomeReplacesIt)
{
    const int base = Layer();
    auto* progress = manager->Open<UIWindowSaveInProgress>();
    std::vector<std::string> seen;
    // The action captures locals by reference, which holds because it runs during the ticks below,
    // while they are still alive. It notes whether the window is shown before it opens the info
    // window, since that replaces this one.
    progress->Setup("Saving", "Please wait", [&] {
        seen.push_back(progress->GetGameObject()->ActiveSelf() ? "shown" : "hidden");
        manager->Open<UIWindowInfo>()->Setup("Saved", "Done", {});
    });
    // Setup only stores the action; running it is left to a later frame.
    EXPECT_TRUE(seen.empty());
    // Three frames leave room for a second run of the action, which would add another entry to the
    // list.
    for (int i = 0; i < 3; ++i) app.Tick();
    EXPECT_EQ(seen, std::vector<std::string>{"shown"});
    EXPECT_NE(dynamic_cast<UIWindowInfo*>(manager->Current()), nullptr);
    EXPECT_FALSE(progress->GetGameObject()->ActiveSelf());
    // One layer above base, not two: the progress window's layer was popped when the info window
    // took its place.
    EXPECT_EQ(Layer(), base + 1);
    EXPECT_EQ(Top(), Cindral::Contexts::GameContextInfo::Instance());
}

} // namespace
