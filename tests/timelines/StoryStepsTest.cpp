#include "ui/mission/MissionUIFixture.h"

#include "saves/SaveDataStarholdStory.h"
#include "support/LogCapture.h"
#include "timelines/StepUILoadingShow.h"
#include "timelines/StepUIStoryMainHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "timelines/StepUIStoryMainValidate.h"
#include "timelines/StepUITutorialPopup.h"
#include "ui/StoryDialog.h"
#include "ui/UIStoryMessage.h"
#include "ui/UITutoStoryManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Timelines = Cindral::Dungeon::Timelines;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::UI::UIDungeonDialogStoryManager;
using Cindral::UI::UITutoStoryManager;
using TutorialState = Cindral::Saves::SaveDataStarholdStory::TutorialState;

// The loading, story and tutorial steps on the real mission interface, one frame of the game
// and one update of the step at a time (the headless step of 1/30 s).
class StoryStepsTest : public MissionUITest {
protected:
    static constexpr float kFrame = Engine::Application::kHeadlessStep;

    StoryStepsTest()
    {
        dialog = content.Named<Cindral::UI::StoryDialog>("StoryDialog_StoryTest");
        EXPECT_NE(dialog, nullptr);
        story = UIManager::GetUI<UIDungeonDialogStoryManager>();
        EXPECT_NE(story, nullptr);
        EXPECT_NE(UITutoStoryManager::Instance.Get(), nullptr) << "the mission interface's popup";
    }
    ~StoryStepsTest() override { Cindral::Dungeon::UI::StoryManager::isDisplayed = false; }

    // Frames of the game, each followed by an update of the step, until it is done; the frame it
    // was done in (1 for the first), or -1.
    int Run(Step& step, int max = 300)
    {
        for (int frame = 1; frame <= max; ++frame) {
            if (step.Execute(kFrame)) return frame;
            app.Tick();
        }
        return -1;
    }
    // The story window's view types its message.
    bool Typing() const { return story->uiStoryMessage && story->uiStoryMessage->InProgress(); }

    LogCapture log;
    std::shared_ptr<Cindral::UI::StoryDialog> dialog;
    UIDungeonDialogStoryManager* story = nullptr;
};

// What is tested: the loading screen's step and how long it holds its lane.
// Actions: run the step with 0, then with 1.5 s, from a hidden loading screen.
// Expected end state: 0 shows the screen at once and is done in its first frame; 1.5 s is done
// after 1.5 s, while the screen's own fade is over in 0.5 s.
TEST_F(StoryStepsTest, TheLoadingStepHoldsItsLaneForItsDurationWhateverTheFade)
{
    ASSERT_NE(UILoading::Instance(), nullptr);
    UILoading::Hide(0.0f);
    Frames(1);
    Timelines::StepUILoadingShow now(0.0f);
    EXPECT_EQ(Run(now), 1);
    EXPECT_FLOAT_EQ(UILoading::Instance()->Alpha(), 1.0f);

    UILoading::Hide(0.0f);
    Frames(1);
    Timelines::StepUILoadingShow held(1.5f);
    int fadeOver = -1;
    int frame = 1;
    for (; frame <= 90 && !held.Execute(kFrame); ++frame) {
        app.Tick();
        if (fadeOver < 0 && UILoading::Instance()->Alpha() >= 1.0f) fadeOver = frame;
    }
    EXPECT_NEAR(frame * kFrame, 1.5f, 2.0f * kFrame) << "the lane waits 1.5 s";
    EXPECT_NEAR(fadeOver * kFrame, 0.5f, 3.0f * kFrame) << "the fade takes 0.5 s";
}

// What is tested: the mission screen's story on a lane.
// Actions: run the show step with the three messages and press through them; then, with a
// story typing, run the validate step, the hide step and the tutorial popup step.
// Expected end state: the show step holds its lane until the story's end callback, after the
// last message; the other three are done in their first frame: the validate completes the
// typed message, the hide moves past a whole one, and the popup is still open.
TEST_F(StoryStepsTest, TheShowStepHoldsItsLaneToTheLastMessageTheOthersAreDoneInTheirFirstFrame)
{
    ASSERT_TRUE(dialog && story);
    Timelines::StepUIStoryMainShow show(dialog->messages);
    int frame = 1;
    int presses = 0;
    for (; frame <= 900 && !show.Execute(kFrame); ++frame) {
        app.Tick();
        // The player presses once the message is typed out.
        if (story->InProgress() && story->uiStoryMessage->active && !Typing() && frame % 10 == 0) {
            story->Validate();
            ++presses;
        }
    }
    EXPECT_LE(frame, 900) << "the story never ended";
    EXPECT_EQ(presses, 3) << "done only after the last message";
    EXPECT_FALSE(story->InProgress());

    story->StartStory(dialog->messages, {});
    for (int i = 0; i < 60 && !Typing(); ++i) Frames(1);
    ASSERT_TRUE(Typing());
    Timelines::StepUIStoryMainValidate validate;
    EXPECT_EQ(Run(validate), 1);
    EXPECT_FALSE(Typing()) << "completed";
    EXPECT_EQ(story->GetProgression(), 1);

    Timelines::StepUIStoryMainHide hide;
    EXPECT_EQ(Run(hide), 1);
    EXPECT_EQ(story->GetProgression(), 2) << "the whole message validated";

    int closed = 0;
    auto state = std::make_shared<TutorialState>();
    Timelines::StepUITutorialPopup popup(UITutoStoryManager::POSITION::BOTTOM, dialog->messages, state, [&] { ++closed; });
    EXPECT_EQ(Run(popup), 1);
    EXPECT_TRUE(UITutoStoryManager::Instance->InProgress()) << "the popup plays on by itself";
    EXPECT_TRUE(state->isEnded);
    EXPECT_EQ(closed, 0);
    UITutoStoryManager::Instance->Skip();
    EXPECT_EQ(closed, 1) << "the caller learns it through its callback";
}

// What is tested: the steps with nothing to drive.
// Actions: run the popup step on an ended tutorial; remove the story window and the popup and
// run the validate, hide and popup steps.
// Expected end state: the ended tutorial opens nothing and its step calls back at once; without
// their manager each step logs one error and is done the next frame, the popup step calling
// back in its first.
TEST_F(StoryStepsTest, WithoutAPopupOrWithItsTutorialDoneThePopupStepCallsBackItself)
{
    ASSERT_TRUE(dialog && story);
    int closed = 0;
    auto ended = std::make_shared<TutorialState>(true);
    Timelines::StepUITutorialPopup declined(UITutoStoryManager::POSITION::MIDDLE, dialog->messages, ended, [&] { ++closed; });
    EXPECT_EQ(Run(declined), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UITutoStoryManager::Instance->InProgress());

    Engine::GameObject::Destroy(UITutoStoryManager::Instance->GetGameObject());
    Engine::GameObject::Destroy(story->GetGameObject());
    Frames(2);
    ASSERT_EQ(UIManager::GetUI<UIDungeonDialogStoryManager>(), nullptr);
    log.entries.clear();

    closed = 0;
    auto state = std::make_shared<TutorialState>();
    Timelines::StepUITutorialPopup popup(UITutoStoryManager::POSITION::MIDDLE, dialog->messages, state, [&] { ++closed; });
    EXPECT_FALSE(popup.Execute(kFrame));
    EXPECT_EQ(closed, 1) << "called back in its first frame";
    EXPECT_TRUE(popup.Execute(kFrame));
    EXPECT_FALSE(state->isEnded);
    Timelines::StepUIStoryMainValidate validate;
    EXPECT_EQ(Run(validate), 2);
    Timelines::StepUIStoryMainHide hide;
    EXPECT_EQ(Run(hide), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3) << log.Text();
}

} // namespace
} // namespace MissionUITests
