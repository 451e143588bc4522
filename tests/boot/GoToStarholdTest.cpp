#include "GameStateSwitchFixture.h"

namespace BootTests {
namespace {

using GoToStarholdTest = GameStateSwitchFixture;

// Enabled at the end of a sequence, it takes the game to the hub behind the loading screen,
// which the hub's own start then hides (its fade still runs here).
TEST_F(GoToStarholdTest, WhenEnabledItSwitchesToTheHubShowingTheScreen)
{
    GameStateConfig::Current(GameStateConfig::endingVictory);
    LoadAll({"Ending_Illustration_Velkhor_Defeated"});
    Frames(1);
    journal.notes.clear();
    EnableSwitchObject("ToStarhold");
    EXPECT_TRUE(GameStateSwitch::IsRunning());
    EXPECT_TRUE(UILoading::Instance()->IsShown());
    EXPECT_EQ(UILoading::Instance()->Alpha(), 0.0f) << "fading in";
    Settle();

    EXPECT_EQ(&GameStateConfig::Current(), &GameStateConfig::meta);
    EXPECT_EQ(Named("unload"), std::vector<std::string>{"Ending_Illustration_Velkhor_Defeated"});
    EXPECT_EQ(Named("loaded"), std::vector<std::string>({"TestGoToState", "StarholdGlobal", "StarholdUITablet"}));
    EXPECT_TRUE(UILoading::Instance()->IsShown());
}

} // namespace
} // namespace BootTests
