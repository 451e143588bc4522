#include "GameStateSwitchFixture.h"

namespace BootTests {
namespace {

using Cindral::Boot::MainMenu;
using GoToMainMenuTest = GameStateSwitchFixture;

// Enabled at the end of an ending, it tells the menu where the game comes from (whatever the
// flag held before) and switches to the main menu behind the loading screen, which it hides.
TEST_F(GoToMainMenuTest, WhenEnabledItCopiesItsFlagAndSwitchesToTheMenu)
{
    const struct {
        const char* object;
        bool before;
        bool fromEndGame;
    } cases[] = {
        {"ToMainMenuFromEnding", false, true},
        {"ToMainMenu", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        GameStateConfig::Current(GameStateConfig::endingDefeat);
        LoadAll({"Ending_Illustration_Velkhor_Victorious"});
        MainMenu::fromEndGame = c.before;
        journal.notes.clear();

        EnableSwitchObject(c.object);
        EXPECT_EQ(MainMenu::fromEndGame, c.fromEndGame) << "copied before the switch starts";
        EXPECT_TRUE(UILoading::Instance()->IsShown());
        Settle();

        EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::mainMenu);
        EXPECT_EQ(Named("unload"), std::vector<std::string>{"Ending_Illustration_Velkhor_Victorious"});
        EXPECT_TRUE(Scenes().IsLoaded("MainMenuTablet"));
        EXPECT_FALSE(UILoading::Instance()->IsShown());
        Scenes().UnloadSceneAsync("MainMenuTablet");
        Scenes().UnloadSceneAsync("TestGoToState");
        Frames(1);
    }
}

} // namespace
} // namespace BootTests
