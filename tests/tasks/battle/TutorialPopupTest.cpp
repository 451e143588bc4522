#include "../HeadlessTutorialReader.h"
#include "../InputSlotNames.h"
#include "../MoveAimFixture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepWait.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "timelines/StepUITutorialPopup.h"
#include "ui/StoryManager.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextDungeonTutorial.h"
#include "ui/input/InputContextControlUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MoveAimTests {
namespace {

using Cindral::Dungeon::Battle::Tasks::TaskTutorialPopup;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::UI::UITutoStoryManager;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Popup = Cindral::Dungeon::Timelines::StepUITutorialPopup;
using TutorialState = Cindral::Saves::SaveDataStarholdStory::TutorialState;
using StatePtr = Cindral::Saves::SaveDataStarholdStory::TutorialStatePtr;
using Strings = std::vector<std::string>;
using Message = Cindral::Dungeon::UI::StoryManager::StoryMessage;

std::vector<Message> Story(const Strings& texts)
{
    std::vector<Message> story;
    for (const std::string& text : texts) {
        Message message;
        message.name = "Characters/Archivist";
        message.text = text;
        story.push_back(message);
    }
    return story;
}

// The skill bar's battle with the unit control on slot 0 and the shipped popup in its scene;
// popups are run as the tasks that need them run them, beside whatever else runs, and stay open
// until a case reads them.
class TutorialPopupTest : public MoveAimFixture {
protected:
    void SetUp() override
    {
        MoveAimFixture::SetUp();
        if (HasFatalFailure()) return;
        InputManager::SetContext<Cindral::Dungeon::UI::InputContextControlUnit>(0);
        baseLayer = GameContextSystem::Instance()->layer;
        popup = HeadlessTutorialReader::ShowPopups(*app);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(UITutoStoryManager::Instance.Get(), popup);
    }

    std::shared_ptr<TaskTutorialPopup> Run(const StatePtr& state, Strings messages, float wait = 0.0f)
    {
        auto task = std::make_shared<TaskTutorialPopup>(TaskTutorialPopup::POSITION::MIDDLE, Story(messages), state, wait);
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(task));
        return task;
    }
    static Strings Slots() { return InputSlotNames(); }
    static bool TutorialLayer()
    {
        auto* tutorial = Cindral::Contexts::GameContextDungeonTutorial::Instance();
        return tutorial && GameContextSystem::HasContext(tutorial);
    }
    int Layer() const { return GameContextSystem::Instance()->layer; }

    UITutoStoryManager* popup = nullptr;
    const Strings messages{"Story/TutoExploExplained_1", "Story/TutoExploExplained_2"};
    int baseLayer = 0;
};

// What shows nothing: the task ends at once, queues nothing and leaves the input and the state.
TEST_F(TutorialPopupTest, NothingToShowEndsAtOnceWithTheInputUntouched)
{
    struct Case {
        const char* name;
        bool hasState;
        bool ended;
        Strings messages;
    };
    const Case cases[] = {
        {"no state", false, false, {"Story/TutoExploExplained_1"}},
        {"ended state", true, true, {"Story/TutoExploExplained_1"}},
        {"no message", true, false, {}},
        {"first message missing", true, false, {"", "Story/TutoExploExplained_2"}},
    };
    const Strings before = Slots();
    ASSERT_EQ(before.front(), "ControlUnit");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        StatePtr state = c.hasState ? std::make_shared<TutorialState>() : nullptr;
        if (state) state->isEnded = c.ended;
        auto task = Run(state, c.messages);
        Frames(3);
        EXPECT_TRUE(Queued<Popup>().empty());
        EXPECT_TRUE(Queued<Cindral::Dungeon::Blackbox::Steps::StepWait>().empty());
        EXPECT_EQ(Slots(), before);
        EXPECT_FALSE(popup->InProgress());
        if (state) EXPECT_EQ(state->isEnded, c.ended);
    }
}

// A popup holds both input slots on the empty context while open; its close puts the very same
// contexts back, takes the tutorial layer away and ends the task. A later run shows nothing.
TEST_F(TutorialPopupTest, APopupHoldsTheInputUntilClosedThenRestoresItAndShowsOnce)
{
    const auto contextsBefore = InputManager::GetAllContexts();
    auto state = std::make_shared<TutorialState>();
    auto task = Run(state, messages);
    Frames(3);
    const auto popups = Queued<Popup>();
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_TRUE(popup->InProgress());
    EXPECT_EQ(HeadlessTutorialReader::Texts(popups.front()->GetMessages()), messages);
    EXPECT_EQ(HeadlessTutorialReader::Texts(popup->messages), messages);
    EXPECT_TRUE(state->isEnded) << "marked as soon as it opens";
    EXPECT_EQ(Slots(), (Strings{"None", "None"}));
    EXPECT_EQ(Layer(), baseLayer + 1);
    EXPECT_FALSE(task->IsTutoEnded());

    Frames(5);
    EXPECT_EQ(Slots(), (Strings{"None", "None"})) << "still open";

    popup->Skip();
    Frames(3);
    EXPECT_TRUE(task->IsTutoEnded());
    EXPECT_EQ(InputManager::GetAllContexts(), contextsBefore);
    EXPECT_FALSE(popup->InProgress());
    EXPECT_FALSE(TutorialLayer());
    EXPECT_EQ(Layer(), baseLayer);

    seen.clear();
    Run(state, messages);
    Frames(3);
    EXPECT_TRUE(Queued<Popup>().empty()) << "once per save";
}

// A positive wait is queued ahead of the popup as a wait of that many seconds.
TEST_F(TutorialPopupTest, AWaitIsQueuedBeforeThePopup)
{
    Run(std::make_shared<TutorialState>(), messages, 2.0f);
    Frames(1);
    const auto waits = Queued<Cindral::Dungeon::Blackbox::Steps::StepWait>();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_FLOAT_EQ(waits.front()->GetSeconds(), 2.0f);
    EXPECT_FALSE(popup->InProgress()) << "the wait plays first";
    Frames(70);
    ASSERT_EQ(Queued<Popup>().size(), 1u);
    EXPECT_TRUE(popup->InProgress());
}

// The same tutorial queued twice: the first popup's step is done at once, so the second's turn
// comes while the first is open; it is declined, and its task neither waits for ever nor takes
// the input or the layer from the open popup.
TEST_F(TutorialPopupTest, ASecondPopupOfTheSameTutorialIsDeclinedAndReleasesTheInput)
{
    const auto contextsBefore = InputManager::GetAllContexts();
    auto state = std::make_shared<TutorialState>();
    auto first = Run(state, messages);
    auto second = Run(state, messages);
    Frames(4);
    ASSERT_EQ(Queued<Popup>().size(), 2u);
    ASSERT_TRUE(popup->InProgress());
    EXPECT_TRUE(second->IsTutoEnded()) << "declined";
    EXPECT_FALSE(first->IsTutoEnded());
    EXPECT_EQ(Slots(), (Strings{"None", "None"})) << "the open popup keeps the input";
    EXPECT_EQ(Layer(), baseLayer + 1) << "and its layer";

    popup->Skip();
    Frames(4);
    EXPECT_FALSE(popup->InProgress());
    EXPECT_TRUE(first->IsTutoEnded());
    EXPECT_TRUE(second->IsTutoEnded());
    EXPECT_EQ(InputManager::GetAllContexts(), contextsBefore);
    EXPECT_EQ(Layer(), baseLayer);
}

// The popup's step is done in its first frame: the timeline dropped while the popup is open
// leaves it open, and the task waits for the player to read it before giving the input back.
TEST_F(TutorialPopupTest, ThePopupOutlivesItsStepAndItsEndGivesTheInputBack)
{
    const auto contextsBefore = InputManager::GetAllContexts();
    auto task = Run(std::make_shared<TutorialState>(), messages);
    Frames(3);
    ASSERT_EQ(Slots(), (Strings{"None", "None"}));
    EXPECT_TRUE(Timeline()->IsEmpty()) << "the step is done";
    Timeline()->Destroy();
    Frames(2);
    EXPECT_TRUE(popup->InProgress());
    EXPECT_FALSE(task->IsTutoEnded());
    popup->Skip();
    Frames(3);
    EXPECT_TRUE(task->IsTutoEnded());
    EXPECT_EQ(InputManager::GetAllContexts(), contextsBefore);
    EXPECT_EQ(Layer(), baseLayer);
}

} // namespace
} // namespace MoveAimTests
