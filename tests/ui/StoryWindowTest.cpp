// The story window: one translated line at a time, the continue button, the story's end.

#include "support/GameContent.h"

#include "platform/core/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/StoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Texts = std::vector<std::string>;

class StoryWindowTest : public ::testing::Test {
protected:
    StoryWindowTest()
    {
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        EXPECT_NE(app.Scenes().LoadScene("TestStoryWindow", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr)
            << error;
        app.Tick();
        window = StoryManager::Instance();
    }
    ~StoryWindowTest() override
    {
        StoryManager::Clear();
        app.Shutdown();
        Brasswick::Engine::LocalizationManager::Reset();
    }

    static std::vector<StoryManager::StoryMessage> Story(const Texts& terms)
    {
        std::vector<StoryManager::StoryMessage> story;
        for (const std::string& term : terms) story.push_back({term});
        return story;
    }
    bool Shown() const { return window->View()->ActiveSelf(); }
    std::string Line() const { return window->Text()->Text(); }
    void Click() { window->ContinueButton()->OnClick().Invoke(); }

    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    StoryManager* window = nullptr;
};

// What is tested: a story of two lines read through the continue button.
// Actions: start the story, click continue twice, click once more.
// Expected: hidden before; each line translated in turn while shown and flagged; after the
// last, the window hides, the flag drops and the callback runs once; a further click does
// nothing.
TEST_F(StoryWindowTest, ShowsOneTranslatedLineAtATimeAndEndsAfterTheLast)
{
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->View() && window->Text() && window->ContinueButton());
    EXPECT_FALSE(Shown());
    int ended = 0;
    StoryManager::StartStory(Story({"UI/HubNavMissions", "UI/HubNavTeam"}), [&ended] { ++ended; });
    EXPECT_TRUE(StoryManager::isDisplayed);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Line(), "Missions");
    Click();
    EXPECT_EQ(Line(), "Team");
    EXPECT_EQ(ended, 0);
    Click();
    EXPECT_FALSE(StoryManager::isDisplayed);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ended, 1);
    Click();
    EXPECT_EQ(ended, 1);
}

// What is tested: the stories that must not leave a waiting caller behind.
// Actions: start a story with no line; start a story, then another before reading it.
// Expected: the empty story ends at once without showing; the second story ends the first, and
// the story the first one's callback starts, both callbacks running, then shows its own line.
TEST_F(StoryWindowTest, AnEmptyOrInterruptedStoryStillEnds)
{
    ASSERT_NE(window, nullptr);
    Texts ended;
    StoryManager::StartStory({}, [&ended] { ended.push_back("empty"); });
    EXPECT_EQ(ended, Texts{"empty"});
    EXPECT_FALSE(StoryManager::isDisplayed);
    EXPECT_FALSE(Shown());

    StoryManager::StartStory(Story({"UI/HubNavMissions"}), [&ended] {
        ended.push_back("first");
        StoryManager::StartStory(Story({"UI/HubNavResearch"}), [&ended] { ended.push_back("chained"); });
    });
    StoryManager::StartStory(Story({"UI/HubNavTeam"}), [&ended] { ended.push_back("second"); });
    EXPECT_EQ(ended, (Texts{"empty", "first", "chained"}));
    EXPECT_EQ(Line(), "Team");
    Click();
    EXPECT_EQ(ended, (Texts{"empty", "first", "chained", "second"}));
}

} // namespace
} // namespace Cindral::Dungeon::UI
