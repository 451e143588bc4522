#include "ui/contexts/ContextsFixture.h"

#include "saves/SaveDataStarholdStory.h"
#include "ui/UITutoStoryManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Contexts::Testing {
namespace {

using TutorialPopupTest = ContextsTest;
using Cindral::UI::UITutoStoryManager;
using TutorialState = Saves::SaveDataStarholdStory::TutorialState;

// A popup shows once per saved state, on a layer of its own that its end pops before its
// callback runs; a state already ended shows nothing and never calls back.
TEST_F(TutorialPopupTest, APopupShowsOnceOnItsOwnLayerAndCallsBackAfterItsLayerIsGone)
{
    GameContextSystem::SetContext(Context("GameContextStarholdCohort"), INDEX::MAIN);
    const int base = GameContextSystem::Instance()->layer;
    auto state = std::make_shared<TutorialState>();
    std::vector<int> layersAtEnd;
    const std::vector<std::string> messages = {"Tuto/HubTeam_1", "Tuto/HubTeam_2"};

    UITutoStoryManager::TryOpen(UITutoStoryManager::POSITION::MIDDLE, messages, state,
                                [&] { layersAtEnd.push_back(GameContextSystem::Instance()->layer); });
    EXPECT_TRUE(state->isEnded);
    ASSERT_EQ(UITutoStoryManager::Displays().size(), 1u);
    EXPECT_EQ(UITutoStoryManager::Displays().front().messages, messages);
    EXPECT_EQ(GameContextSystem::Instance()->layer, base + 1);
    EXPECT_FALSE(GameContextSystem::HasContext(Context("GameContextStarholdCohort")));

    UITutoStoryManager::EndDisplay();
    EXPECT_EQ(layersAtEnd, std::vector<int>{base});
    EXPECT_TRUE(GameContextSystem::HasContext(Context("GameContextStarholdCohort")));

    UITutoStoryManager::TryOpen(UITutoStoryManager::POSITION::MIDDLE, messages, state, [&] { layersAtEnd.push_back(-1); });
    EXPECT_FALSE(UITutoStoryManager::IsShowing());
    EXPECT_EQ(GameContextSystem::Instance()->layer, base);
    UITutoStoryManager::EndDisplay();  // nothing showing: nothing happens
    EXPECT_EQ(layersAtEnd, std::vector<int>{base});
    UITutoStoryManager::Clear();
}

} // namespace
} // namespace Cindral::Contexts::Testing
