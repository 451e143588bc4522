#include "MenuWindowsFixture.h"

#include "platform/ui/Label.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowArtbook.h"
#include "ui/UIWindowCredits.h"
#include "ui/UIWindowInfo.h"
#include "ui/UIWindowLoadGame.h"
#include "ui/UIWindowNewGame.h"
#include "ui/UIWindowSettings.h"
#include "ui/UIWindowSettingsConsole.h"

#include <gmock/gmock.h>

namespace MenuTests {
namespace {

using namespace Cindral::Dungeon::UI;
using ::testing::ElementsAre;

class UIWindowManagerTest : public MenuWindowsTest {};

TEST_F(UIWindowManagerTest, InitializeHidesTheBlockersAndEveryWindowReportsItsCloseToTheCallback)
{
    ASSERT_NE(manager, nullptr);
    Object("MainMenuCanvas/Windows/InputBlocker")->SetActive(true);
    int closes = 0;
    manager->Initialize([&] { ++closes; });
    EXPECT_FALSE(Object("MainMenuCanvas/Windows/InputBlocker")->ActiveSelf());
    EXPECT_FALSE(Object("MainMenuCanvas/Windows/InputBlockerPopup")->ActiveSelf());
    ASSERT_EQ(manager->WindowList().size(), 7u) << "info, new game, load, both settings, credits and artbook";

    // The two settings windows are told apart: the full one is no reduced one.
    auto* console = manager->GetWindow<UIWindowSettingsConsole>();
    auto* full = manager->GetWindow<UIWindowSettings>();
    ASSERT_TRUE(console && full);
    EXPECT_NE(static_cast<UIWindow*>(console), static_cast<UIWindow*>(full));
    EXPECT_EQ(console->GetGameObject()->Name(), "WindowSettingsConsole");

    UIWindow* windows[] = {manager->GetWindow<UIWindowInfo>(), manager->GetWindow<UIWindowNewGame>(),
                           manager->GetWindow<UIWindowLoadGame>(), console, full,
                           manager->GetWindow<UIWindowCredits>(), manager->GetWindow<UIWindowArtbook>()};
    for (UIWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->GetGameObject()->Name());
        EXPECT_FALSE(window->GetGameObject()->ActiveSelf()) << "authored closed";
        const int before = closes;
        window->Open();
        EXPECT_TRUE(window->GetGameObject()->ActiveInHierarchy());
        window->Close();
        EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
        EXPECT_EQ(closes, before + 1);
        window->Close();
        EXPECT_EQ(closes, before + 1) << "closing a closed window reports nothing";
    }
}

TEST_F(UIWindowManagerTest, OpenClosesTheCurrentWindowFirstAndReturnsTheOpenedOne)
{
    std::vector<std::string> closed;
    manager->Initialize([&] { closed.push_back(manager->Current() ? "still current" : "closed"); });
    auto* credits = manager->Open<UIWindowCredits>();
    ASSERT_EQ(credits, manager->GetWindow<UIWindowCredits>());
    EXPECT_TRUE(credits->IsOpen());
    EXPECT_EQ(manager->Current(), credits);

    auto* load = manager->Open<UIWindowLoadGame>();
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(credits->IsOpen());
    EXPECT_FALSE(credits->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(load->IsOpen());
    EXPECT_EQ(manager->Current(), load);
    EXPECT_THAT(closed, ElementsAre("closed")) << "the current window is gone when its close is reported";

    // A window closed by itself (its Back) is no longer the current one.
    load->Close();
    EXPECT_EQ(manager->Current(), nullptr);
    manager->Close();
    EXPECT_THAT(closed, ElementsAre("closed", "closed"));

    // Opening the open window again keeps it open.
    manager->Open<UIWindowCredits>();
    EXPECT_EQ(manager->Open<UIWindowCredits>(), credits);
    EXPECT_TRUE(credits->IsOpen());
}

// A window type the container lacks: none, an error naming the type, and the current window
// still closed, as Open promises.
TEST_F(UIWindowManagerTest, AMissingWindowTypeIsNoneAndOpeningItOnlyClosesTheCurrentOne)
{
    class UIWindowElsewhere : public UIWindow {};
    manager->Initialize();
    auto* credits = manager->Open<UIWindowCredits>();
    log.entries.clear();
    EXPECT_EQ(manager->GetWindow<UIWindowElsewhere>(), nullptr);
    EXPECT_EQ(manager->Open<UIWindowElsewhere>(), nullptr);
    EXPECT_FALSE(credits->IsOpen());
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"UIWindowManager: no window of type"}), 1);

    // A manager whose container has no windows at all, used before any Initialize.
    Engine::GameObject* bare = scene->CreateGameObject("Bare");
    auto* empty = bare->AddComponent<UIWindowManager>();
    EXPECT_EQ(empty->GetWindow<UIWindowInfo>(), nullptr);
    EXPECT_EQ(empty->Open<UIWindowInfo>(), nullptr);
    empty->Close();
}

TEST_F(UIWindowManagerTest, TheInfoWindowShowsItsTextsAsGivenAndValidatesOnce)
{
    manager->Initialize();
    auto* info = manager->Open<UIWindowInfo>();
    ASSERT_NE(info, nullptr);
    int validated = 0;
    info->Setup("Title one", "first", [&] { ++validated; });
    info->Setup("Load failed", "<color=red>Meta.sav</color> missing", [&] { validated += 10; });
    Frames(1);
    EXPECT_EQ(Object("MainMenuCanvas/Windows/WindowInfo/Title")->GetComponent<Engine::Label>()->Text(), "Load failed");
    auto* message = Object("MainMenuCanvas/Windows/WindowInfo/Message")->GetComponent<Engine::Label>();
    EXPECT_EQ(message->Text(), "<color=red>Meta.sav</color> missing");
    EXPECT_FALSE(message->IsRich()) << "an error text is never read as markup";
    Click(Object("MainMenuCanvas/Windows/WindowInfo/Validate"));
    EXPECT_EQ(validated, 10) << "a second Setup replaces the first callback";
}

} // namespace
} // namespace MenuTests
