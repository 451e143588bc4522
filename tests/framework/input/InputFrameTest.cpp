/*
 * Runs a manager against a hand-stepped clock and a scripted provider and checks what a frame
 * delivers, to whom and in what order. A frame passes from the tickable through the manager to the
 * provider, which raises static events that the enabled interpreters hear; the spies write what
 * they hear into the shared journal. Enabling a context writes notes too, so tests empty the
 * journal just before the frame they measure. The later tests cover the ends of that path:
 * subscribers changed during a raise, and Destroy called from outside or from within a frame.
 */
#include "InputTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Brasswick::Input::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputFrameTest : public InputManagerFixture {};

// ElementsAre takes in the whole journal, so a note from another slot or a second raise of a code
// would fail too. The three framing codes show up as 63, 64 and 65, and the queued position 12.0f,
// cut to an int, as 34=12 between 64 and 65.
TEST_F(InputFrameTest, InputRunsBetweenTheTimelineTickAndTheRoutines)
{
    Start();
    InputManager::SetContext<SpyContextCamera>(1);
    Journal().clear();
    provider->next = {{RAW::MOUSE_POSITION_X, true, 12.0f}};
    tickable.Frame();
    EXPECT_THAT(Journal(), ElementsAre("timeline", "SpyMouse@SpyContextCamera:63", "SpyMouse@SpyContextCamera:64",
                                       "SpyMouse@SpyContextCamera:34=12", "SpyMouse@SpyContextCamera:65", "routines"));
}

TEST_F(InputFrameTest, EnablingAgainMovesAnInterpreterToTheEndOfTheHandlerOrder)
{
    Start();
    InputManager::SetContext<SpyContextCamera>(0);
    InputManager::SetContext<SpyContextExplore>(1);
    const auto firstHeard = [&] {
        Journal().clear();
        tickable.Frame();
        std::vector<std::string> update;
        for (const std::string& note : NotesOf("Spy")) {
            // An enabled spy hears several codes in a frame; keeping just 64 leaves one note for
            // each, so the list reads as handler order.
            if (note.ends_with(":64")) update.push_back(note);
        }
        return update;
    };
    EXPECT_THAT(firstHeard(), ElementsAre("SpyMouse@SpyContextCamera:64", "SpyMouse@SpyContextExplore:64",
                                          "SpyGridNode@SpyContextExplore:64"));
    // Slot 0 already holds this context, yet the call disables and enables it again, which takes
    // its mouse off the handler list and puts it back at the end. Handlers run in order of
    // subscription, not of slot, so slot 1 now hears first.
    InputManager::SetContext<SpyContextCamera>(0);
    EXPECT_THAT(firstHeard(), ElementsAre("SpyMouse@SpyContextExplore:64", "SpyGridNode@SpyContextExplore:64",
                                          "SpyMouse@SpyContextCamera:64"));
}

TEST_F(InputFrameTest, InputOverTheUiReachesOnlyInterpretersThatCheckUnderIt)
{
    Start();
    InputManager::SetContext<SpyContextBattle>(0);
    // The skill's grid dependency and, through it, the mouse; the cursor stays blind.
    InputManager::Get<SpyContextBattle, SpyGridNode>()->CheckUnderUi();
    // Takes the concrete class that Get returns. The mark travels down to dependencies, not up to
    // the skill that uses the grid or across to the cursor.
    const auto marked = [](auto* interpreter) { return interpreter->IsCheckUnderUi(); };
    EXPECT_TRUE(marked(InputManager::Get<SpyContextBattle, SpyMouse>()));
    EXPECT_FALSE(marked(InputManager::Get<SpyContextBattle, SpyCursor>()));
    EXPECT_FALSE(marked(InputManager::Get<SpyContextBattle, SpySkill>()));
    struct Case {
        bool overUi;
        std::vector<std::string> heard;
    };
    // A code goes to its listeners in turn before the next code is raised, dependencies first. Two
    // marked interpreters times four codes give 8 notes; away from the UI all four listen and give
    // 16.
    const Case cases[] = {
        {true,
         {"SpyMouse:63", "SpyGridNode:63", "SpyMouse:64", "SpyGridNode:64", "SpyMouse:37", "SpyGridNode:37",
          "SpyMouse:65", "SpyGridNode:65"}},
        {false,
         {"SpyMouse:63", "SpyGridNode:63", "SpyCursor:63", "SpySkill:63", "SpyMouse:64", "SpyGridNode:64",
          "SpyCursor:64", "SpySkill:64", "SpyMouse:37", "SpyGridNode:37", "SpyCursor:37", "SpySkill:37",
          "SpyMouse:65", "SpyGridNode:65", "SpyCursor:65", "SpySkill:65"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overUi ? "over the UI" : "over the world");
        provider->overUi = c.overUi;
        // ProvideInput empties the queue, so the click has to be queued again for each case.
        provider->next = {{RAW::LEFT_CLICK}};
        Journal().clear();
        tickable.Frame();
        std::vector<std::string> heard;
        // The tag is 17 characters long, counting the @. A note from another context would make
        // find return npos, and replace would then throw instead of letting it pass unnoticed.
        for (std::string note : NotesOf("Spy")) heard.push_back(note.replace(note.find("@SpyContextBattle"), 17, ""));
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(InputFrameTest, AnInactiveProviderRaisesNothingNotEvenTheFrames)
{
    Start();
    InputManager::SetContext<SpyContextUpdate>(0);
    auto* update = InputManager::Get<SpyContextUpdate, InputInterpreterUpdate>();
    int updates = 0;
    const Delegates::Delegate<> counted([&] { ++updates; });
    update->OnUpdate.Listen(counted);
    // The framing codes are raised by ProvideInput itself, so silencing the provider stops
    // OnUpdate as well as the devices. The three silent frames are not made up later: one active
    // frame brings the count to 1, not 4.
    InputManager::SetProviderActive(false);
    for (int i = 0; i < 3; ++i) tickable.Frame();
    EXPECT_EQ(updates, 0);
    InputManager::SetProviderActive(true);
    tickable.Frame();
    EXPECT_EQ(updates, 1);
}

// The events are static, so this needs no running manager; the fixture's destructor empties them
// afterwards.
TEST_F(InputFrameTest, ARaiseCallsTheHandlersSubscribedWhenItBegan)
{
    std::vector<std::string> calls;
    // Declared before first, which captures it by reference, and filled in afterwards; by the time
    // first runs, it holds the handler to remove.
    InputProvider::ActionHandler second;
    const InputProvider::ActionHandler third([&](RAW, bool) { calls.push_back("third"); });
    const InputProvider::ActionHandler first([&](RAW, bool) {
        calls.push_back("first");
        InputProvider::OnInputAction.Unlisten(second);
        InputProvider::OnInputAction.Listen(third);
    });
    second = InputProvider::ActionHandler([&](RAW, bool) { calls.push_back("second"); });
    InputProvider::OnInputAction.Listen(first);
    InputProvider::OnInputAction.Listen(second);
    // This raise begins with first and second. What first removes and adds shapes only the next
    // raise, which begins with first and third.
    InputProvider::TriggerInputAction(RAW::SUBMIT, false);
    EXPECT_THAT(calls, ElementsAre("first", "second")) << "the removed one still runs, the added one not yet";
    calls.clear();
    InputProvider::TriggerInputAction(RAW::SUBMIT, false);
    EXPECT_THAT(calls, ElementsAre("first", "third"));
}

TEST_F(InputFrameTest, DestroyUndoesEverythingInOrderAndKeepsTheContextUpdateSubscribers)
{
    int initializes = 0;
    int contextUpdates = 0;
    // Delegates built from the same object and method count as equal, which lets the removal at
    // the end of the test name its subscriber by building a new one.
    struct Counter {
        int* count;
        void Count() { ++*count; }
    };
    Counter onInitialize{&initializes};
    Counter onUpdateContext{&contextUpdates};
    InputManager::AddOnInitialize({&onInitialize, &Counter::Count});
    InputManager::AddOnUpdateContext({&onUpdateContext, &Counter::Count});
    Start();
    InputManager::SetContext<SpyContextCamera>(1);
    auto* update = InputManager::Get<SpyContextUpdate, InputInterpreterUpdate>();
    // This context sits in no slot, so the pass over the slots can't reach the subscriber; the
    // zero count checked later has to come from tearing down the configuration.
    update->OnUpdate.Listen(Delegates::Delegate<>([] {}));
    Journal().clear();

    InputManager::Destroy();
    // The camera's mouse is cleaned twice, once as a slot's interpreter and once with the
    // configuration. In the third step the contexts come as battle, camera, explore, which is not
    // the order SetupContexts adds them in, while inside each context dependencies stay first. The
    // update interpreter writes no notes and so does not appear.
    EXPECT_THAT(Journal(), ElementsAre(
                               // 1. the slots' interpreters drop their subscribers
                               "SpyMouse@SpyContextCamera.CleanEvents",
                               // 2. off the clock
                               "tickable.RemoveOnUpdate",
                               // 3. the configuration is destroyed, with every interpreter
                               "SpyMouse@SpyContextBattle.CleanEvents", "SpyMouse@SpyContextBattle.Reset",
                               "SpyGridNode@SpyContextBattle.CleanEvents", "SpyGridNode@SpyContextBattle.Reset",
                               "SpyCursor@SpyContextBattle.CleanEvents", "SpyCursor@SpyContextBattle.Reset",
                               "SpySkill@SpyContextBattle.CleanEvents", "SpySkill@SpyContextBattle.Reset",
                               "SpyMouse@SpyContextCamera.CleanEvents", "SpyMouse@SpyContextCamera.Reset",
                               "SpyMouse@SpyContextExplore.CleanEvents", "SpyMouse@SpyContextExplore.Reset",
                               "SpyGridNode@SpyContextExplore.CleanEvents", "SpyGridNode@SpyContextExplore.Reset",
                               // 4. the provider drops every subscriber of its events
                               "provider.Destroy"));
    EXPECT_EQ(update->OnUpdate.Count(), 0u);
    EXPECT_EQ(InputProvider::OnInputAction.Count(), 0u);
    EXPECT_EQ(InputProvider::OnInputRange.Count(), 0u);
    EXPECT_EQ(tickable.ListenerCount(), 0u);
    EXPECT_FALSE(InputManager::IsInitialized());
    EXPECT_THAT(InputManager::GetAllContexts(), IsEmpty());
    EXPECT_EQ(ErrorOf([] { InputManager::Get<SpyContextCamera>(); }), "[InputManager] There is no config");
    // Unlike Get, these two must return quietly without a configuration; an exception here would
    // fail the test.
    InputManager::CleanEvents<SpyContextCamera>();
    InputManager::CleanAllEvents();

    initializes = 0;
    contextUpdates = 0;
    // A second start with new objects shows what outlived Destroy: filling the four slots raises
    // OnUpdateContext once for each.
    InputManager::Initialize(&tickable, std::make_shared<TestInputConfig>(), std::make_shared<ScriptedProvider>());
    EXPECT_EQ(initializes, 0) << "OnInitialize's subscribers went with Destroy";
    EXPECT_EQ(contextUpdates, 4) << "OnUpdateContext's stay";
    // Destroy keeps this subscriber and it points at a local counter, so leaving it in place would
    // let a later test call into a dead object.
    InputManager::RemoveOnUpdateContext({&onUpdateContext, &Counter::Count});
}

TEST_F(InputFrameTest, ContextsToStringListsTheSlotsAndTheirInterpreters)
{
    EXPECT_EQ(InputManager::ContextsToString(), "");
    Start();
    // Slots 2 and 3 keep what Initialize put there. No interpreters are listed for them, so their
    // heading is followed directly by the blank line that closes each block.
    InputManager::SetContext<SpyContextBattle>(0);
    InputManager::SetContext<SpyContextCamera>(1);
    EXPECT_EQ(InputManager::ContextsToString(),
              "Context 0: SpyContextBattle\n"
              "Interpreter 0: SpyMouse\nInterpreter 1: SpyGridNode\nInterpreter 2: SpyCursor\nInterpreter 3: SpySkill\n"
              "\n"
              "Context 1: SpyContextCamera\nInterpreter 0: SpyMouse\n\n"
              "Context 2: InputContextNone\n\n"
              "Context 3: InputContextAll\n\n");
    InputManager::Destroy();
    EXPECT_EQ(InputManager::ContextsToString(), "");
}

TEST_F(InputFrameTest, DestroyingTheManagerFromAnInputHandlerEndsTheFrameSafely)
{
    Start();
    // Heard first: the interpreters after it are still in this raise's list.
    InputProvider::OnInputAction.Listen(InputProvider::ActionHandler([](RAW raw, bool) {
        // Destroy runs in the middle of ProvideInput, inside the tickable's loop. Frame walks a
        // copy of its listeners, so RemoveOnUpdate does not disturb that loop.
        if (raw == RAW::UPDATE) InputManager::Destroy();
    }));
    InputManager::SetContext<SpyContextExplore>(0);
    InputManager::SetContext<SpyContextCamera>(1);
    // The manager holds the only references, as in a mission.
    config.reset();
    provider.reset();
    Journal().clear();
    tickable.Frame();
    EXPECT_FALSE(InputManager::IsInitialized());
    // BEFORE_UPDATE comes ahead of the destruction and is heard once. UPDATE reaches the
    // destroying handler first, so the mouse stays silent although it is on that raise's list.
    EXPECT_EQ(NotesOf("SpyMouse@SpyContextCamera:63").size(), 1u);
    EXPECT_THAT(NotesOf("SpyMouse@SpyContextCamera:64"), IsEmpty()) << "destroyed interpreters hear nothing";
    EXPECT_THAT(NotesOf("SpyMouse@SpyContextCamera:65"), IsEmpty());
}

} // namespace
} // namespace Brasswick::Input::Testing
