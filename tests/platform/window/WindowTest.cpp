/*
 * Checks the traffic between the application and its window through a backend that opens no real
 * one. Events queued on the backend are handled by the next Tick, before components update and the
 * frame is drawn. Settings go the other way, and resolution, vertical sync and antialiasing take
 * effect without a tick. Screen and QualitySettings are static, so the fixture resets them around
 * each test.
 */
#include "platform/core/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Cursor.h"
#include "platform/window/HeadlessWindowBackend.h"
#include "platform/window/QualitySettings.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// Writes what reaches it, in order, into a shared journal.
class FocusProbe : public Component {
public:
    // Not owned. It has to be set before the first tick, as each callback writes through it.
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back("Update"); }
    void OnApplicationFocus(bool focused) override { journal->push_back(focused ? "focus" : "blur"); }
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        Screen::Reset();
        QualitySettings::Reset();
        app = std::make_unique<Application>(folder.Path());
        auto owned = std::make_unique<HeadlessWindowBackend>();
        // The plain pointer is taken before ownership moves to the window, so the tests can still
        // queue events and read what arrived.
        backend = owned.get();
        app->GetWindow().SetBackend(std::move(owned));
        Scene* scene = app->Scenes().CreateScene("Test");
        probe = scene->CreateGameObject("Probe")->AddComponent<FocusProbe>();
        probe->journal = &journal;
    }
    ~WindowTest() override
    {
        // The application goes first, so nothing it does while closing can change the static
        // settings after their reset.
        app.reset();
        Screen::Reset();
        QualitySettings::Reset();
    }

    TemporaryFolder folder;
    LogCapture log;
    std::unique_ptr<Application> app;
    HeadlessWindowBackend* backend = nullptr;
    FocusProbe* probe = nullptr;
    // Declared after app, so it would be destroyed before it; the reset in the destructor makes
    // sure the probe is gone first.
    std::vector<std::string> journal;
};

} // namespace

TEST_F(WindowTest, FocusReachesComponentsBeforeTheFramesUpdate)
{
    app->Tick();
    backend->QueueFocus(false);
    backend->QueueFocus(true);
    app->Tick();
    // Losing and regaining focus within one frame gives both calls in order; they are not merged
    // into the final state.
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "blur", "focus", "Update"}));
    EXPECT_TRUE(app->GetWindow().HasFocus());
    EXPECT_EQ(backend->presented, 2);  // every frame reaches the window
}

TEST_F(WindowTest, QuitAndResizeAreHandledByThePump)
{
    backend->QueueResize(640, 360);
    app->Tick();
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    // The size is already new in the frame of the same tick, because the events are handled before
    // drawing.
    EXPECT_EQ(app->Render().LastFrame().width, 640);
    EXPECT_FALSE(app->IsQuitRequested());
    backend->QueueQuit();
    app->Tick();
    EXPECT_TRUE(app->IsQuitRequested());
}

TEST_F(WindowTest, DisplaySettingsReachTheWindow)
{
    // Each side is limited to the range from 1 to kMaxSide, so 99999 and 0 land on its two ends.
    Screen::SetResolution(99999, 0, true);
    EXPECT_EQ(Screen::Width(), Screen::kMaxSide);
    EXPECT_EQ(Screen::Height(), 1);
    EXPECT_TRUE(backend->fullScreen);
    QualitySettings::SetVSyncCount(2);
    EXPECT_EQ(backend->vSync, 2);
    QualitySettings::SetAntiAliasing(6);
    // A sample count of 6 is not kept but lowered to 4.
    EXPECT_EQ(QualitySettings::AntiAliasing(), 4);

    app->SetScreenNeverSleeps(true);
    Cursor::SetVisible(false);
    app->Tick();
    EXPECT_FALSE(backend->screenSaver);
    EXPECT_FALSE(backend->cursorVisible);
    EXPECT_FALSE(app->Render().LastFrame().cursorVisible);
    // The cursor is static too and the fixture does not reset it, so a hidden cursor would carry
    // over to the next test.
    Cursor::Reset();
}
