// A player pauses a shipped mission with Escape and comes back to it.

#include "ExplorationRoadFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Boot::MenuTests {
namespace {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Dungeon::UI::UIWindowMenuPauseDungeon;

// How many layers hold the mission's pause context, the bottom one to the ninth.
int PauseLayers()
{
    int count = 0;
    for (int layer = 0; layer <= 8; ++layer) {
        if (GameContextSystem::HasContext(Contexts::GameContextDungeonPauseMenu::Instance(), layer)) ++count;
    }
    return count;
}

// What is tested: the pause menu of a mission, reached as a player reaches it.
// Actions: launch the first mission, read its lines, press Escape while the squad rests, press
// Escape again while the menu is open, then click back to the game.
// Expected: the pause menu opens over the map under one pause layer (the key's press and its
// release open it once) with the commands the mission allows (save, load, settings, difficulty,
// back to ship, leave), the map refuses the rooms meanwhile; Escape on the open menu neither
// opens a second one nor closes it; back to the game closes it and the squad rests again, the
// layer gone.
TEST_F(ExplorationRoadTest, EscapePausesTheMissionAndBackToGameResumesIt)
{
    ArriveOnTheShip();
    const auto mission = LaunchTheFirstMission();
    ASSERT_NE(mission, nullptr);
    ASSERT_GE(TickUntil([] { return StoryShown(); }, 600), 0) << "the map's lines never showed";
    ReadTheStory();
    ASSERT_GE(TickUntil([] { return Resting(); }, 300), 0);
    TickSeconds(2.0f);

    Script().TapKey(Time::FrameCount() + 1, KeyCode::Escape);
    ASSERT_GE(TickUntil([] { return UIWindowMenuPauseDungeon::isDisplayed; }, 60), 0) << "Escape opened no pause menu";
    TickSeconds(0.5f);
    auto* manager = Dungeon::UI::UIManager::windowManager.Get();
    ASSERT_NE(manager, nullptr);
    auto* pause = dynamic_cast<UIWindowMenuPauseDungeon*>(manager->Current());
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Contexts::GameContextDungeonPauseMenu::Instance()));
    EXPECT_EQ(PauseLayers(), 1) << "one press, one menu";
    GameObject* window = pause->GetGameObject();
    for (const char* shown : {"BackGame", "SaveGame", "LoadGame", "Settings", "Difficulty", "BackMainMenu", "BackDesktop"}) {
        EXPECT_TRUE(window->FindChild(shown)->ActiveInHierarchy()) << shown;
    }
    EXPECT_NE(window->FindChild("BackShip")->ActiveSelf(), mission->isTutorial || mission->cantEvacuate);
    EXPECT_EQ(window->FindChild("SkipTutorial")->ActiveSelf(), mission->isTutorial);
    EXPECT_FALSE(window->FindChild("SkipBattle")->ActiveSelf()) << "no battle on the map";
    for (const LogCapture::Entry& entry : log.entries) {
        if (entry.type == LogType::Error || entry.type == LogType::Exception) ADD_FAILURE() << entry.message;
    }
    Photograph("mission-pause-headless.png");

    Script().TapKey(Time::FrameCount() + 1, KeyCode::Escape);
    TickSeconds(0.5f);
    EXPECT_TRUE(UIWindowMenuPauseDungeon::isDisplayed) << "Escape on the open menu closed it";
    EXPECT_EQ(manager->Current(), pause);
    EXPECT_EQ(PauseLayers(), 1) << "Escape on the open menu raised the menu again";

    ClickOn(window->FindChild("BackGame"));
    ASSERT_GE(TickUntil([] { return !UIWindowMenuPauseDungeon::isDisplayed; }, 60), 0);
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_FALSE(GameContextSystem::HasContext(Contexts::GameContextDungeonPauseMenu::Instance()));
    ASSERT_GE(TickUntil([] { return Resting(); }, 120), 0) << "the squad rests again";
}

} // namespace
} // namespace Cindral::Boot::MenuTests
