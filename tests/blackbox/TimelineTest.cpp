/*
 * Drives timelines by hand, one fixed delta at a time, and checks in which frame steps start, end,
 * block others or get destroyed. RecordingStep writes the calls it receives into a vector shared
 * with the test, so their order across steps and lanes can be compared as one list.
 * FramesUntilDone plays on until a step completes, which turns seconds into exact frame numbers.
 * Tests of steps that wait on a lane use the manager's timeline through a ManagerFixture; the
 * others build and initialize their own.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/IStepFactory.h"
#include "blackbox/Step.h"
#include "blackbox/StepBulk.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepCallMethod.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/StepWaitLayer.h"
#include "blackbox/StepWaitStep.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace BlackboxTests {

using namespace Cindral::Dungeon::Blackbox::Steps;
using Brasswick::Engine::LogType;
using Cindral::Dungeon::Blackbox::Timelines::Timeline;
using Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
using LAYER = TimelineConfig::LAYER;
using SUB_LAYER = TimelineConfig::SUB_LAYER;

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace TimelineTestFile {

// Every delta is exact in binary, so thresholds fall on known frames.
constexpr float kDelta = 0.25f;

// A step that notes what the timeline does with it, done when `doneAfter` updates have run.
class RecordingStep : public Step {
public:
    // A `doneAfter` of 0 or 1 finishes on the first update, since the counter is raised before it
    // is compared; a negative value never finishes.
    RecordingStep(std::vector<std::string>& notes, std::string name, int doneAfter = 0)
        : notes(&notes), name(std::move(name)), doneAfter(doneAfter)
    {
    }
    std::function<void()> onStart;
    bool throwOnUpdate = false;
    int updates = 0;

protected:
    void Start() override
    {
        notes->push_back(name + ".start");
        if (onStart) {
            onStart();
        }
    }
    bool Update(float) override
    {
        // Raised before the throw, so a failing update is counted too: three failing frames leave
        // `updates` at 3.
        ++updates;
        notes->push_back(name + ".update");
        if (throwOnUpdate) {
            throw std::runtime_error(name + " broke");
        }
        return doneAfter >= 0 && updates >= doneAfter;
    }
    void End() override { notes->push_back(name + ".end"); }
    void Destroy() override { notes->push_back(name + ".destroy"); }

private:
    std::vector<std::string>* notes;
    std::string name;
    int doneAfter;
};

// Plays the timeline frame by frame until the step completes; returns the frame (1-based), or
// 0 when it has not completed after `limit` frames.
int FramesUntilDone(Timeline& timeline, const IStep& step, int limit = 100)
{
    // Frames are counted from this call, not from the timeline's start: after one earlier Update,
    // a result of 1 means the second frame overall. The step is looked at after a full frame, so
    // one that had already completed also gives 1.
    for (int frame = 1; frame <= limit; ++frame) {
        timeline.Update(kDelta);
        if (step.IsCompleted()) {
            return frame;
        }
    }
    return 0;
}

// Notes under the name "factory", so an empty vector shows that the timeline never started,
// updated or ended the factory itself.
class Factory : public RecordingStep, public IStepFactory {
public:
    Factory(std::vector<std::string>& notes, std::shared_ptr<IStep> product)
        : RecordingStep(notes, "factory"), product(std::move(product))
    {
    }
    std::shared_ptr<IStep> GetStep() override { return product; }

private:
    std::shared_ptr<IStep> product;
};


TEST(Timeline, NamedLanesComeInDeclarationOrderAndOthersAreMadeOnFirstUse)
{
    Timeline timeline;
    timeline.Initialize();
    // One default lane, 20 character lanes, 10 from 200000 and 10 from 300000: 1 + 20 + 10 + 10 =
    // 41, so the groups begin at indexes 1, 21 and 31.
    ASSERT_EQ(timeline.GetLayers().size(), 41u);
    std::vector<int> numbers;
    for (const auto& layer : timeline.GetLayers()) {
        numbers.push_back(static_cast<int>(layer->GetLayerNumber()));
        ASSERT_EQ(layer->GetSubLayers().size(), 3u);
        EXPECT_EQ(layer->GetSubLayers()[1]->GetSubLayerNumber(), SUB_LAYER::SUB_LAYER_1);
    }
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers[1], 100000);
    EXPECT_EQ(numbers[20], 100019);
    EXPECT_EQ(numbers[21], 200000);
    EXPECT_EQ(numbers[31], 300000);
    EXPECT_EQ(numbers.back(), 300009);

    const std::vector<LAYER> characters = TimelineConfig::GetCharacterLayers();
    ASSERT_EQ(characters.size(), 21u);
    EXPECT_EQ(static_cast<int>(characters.front()), 100000);
    EXPECT_EQ(static_cast<int>(characters.back()), 100020);

    // Lane 100020 is not among those made by Initialize, which stop at 100019 for characters. This
    // append makes it as lane 42, at the back, and its text shows the number where a named lane
    // shows its name.
    timeline.Append(std::make_shared<StepWaitFrame>(), characters.back(), SUB_LAYER::DEFAULT);
    EXPECT_EQ(timeline.GetLayers().size(), 42u);
    EXPECT_EQ(timeline.GetLayers().back()->GetLayerNumber(), characters.back());
    EXPECT_EQ(timeline.GetLayers().back()->ToString(), "TimelineLayer 100020");
    EXPECT_EQ(timeline.GetLayers()[1]->ToString(), "TimelineLayer CHARACTER_1");
    EXPECT_EQ(timeline.GetLayers()[1]->GetSubLayers()[1]->ToString(), "TimelineSubLayer SUB_LAYER_1");
}

TEST(Timeline, StepsOfOneSubLaneFollowEachOtherWhileLanesPlaySideBySide)
{
    Timeline timeline;
    timeline.Initialize();
    std::vector<std::string> notes;
    std::vector<std::shared_ptr<Step>> instants;
    for (const char* name : {"a", "b", "c"}) {
        instants.push_back(std::make_shared<RecordingStep>(notes, name));
        instants.back()->SetInstant();
        timeline.Append(instants.back(), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    }
    // Reached in the first frame, right behind the instant steps, so that frame already counts: 1
    // s / 0.25 s = 4 frames, one played by Update, one while waiting for `beside`, two while
    // waiting for this step.
    auto wait = std::make_shared<StepWait>(1.0f);
    timeline.Append(wait, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    auto behind = std::make_shared<RecordingStep>(notes, "behind");
    timeline.Append(behind, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    auto beside = std::make_shared<StepWait>(0.5f);
    timeline.Append(beside, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);

    timeline.Update(kDelta);
    EXPECT_EQ(notes, (std::vector<std::string>{"a.start", "a.end", "b.start", "b.end", "c.start", "c.end"}));
    EXPECT_FALSE(wait->IsCompleted());
    EXPECT_EQ(FramesUntilDone(timeline, *beside), 1); // 0.5 s: the second frame
    EXPECT_EQ(FramesUntilDone(timeline, *wait), 2);   // 1 s: the fourth frame
    // The step behind starts only once the wait is over, in that same frame.
    EXPECT_EQ(notes.back(), "behind.end");
    EXPECT_TRUE(timeline.IsEmpty());
}

TEST(Timeline, AThrowingStepLogsEachFrameStaysAtTheHeadAndBlocksOnlyItsSubLane)
{
    LogCapture log;
    Timeline timeline;
    timeline.Initialize();
    std::vector<std::string> notes;
    auto broken = std::make_shared<RecordingStep>(notes, "broken");
    broken->throwOnUpdate = true;
    timeline.Append(broken, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    auto blocked = std::make_shared<RecordingStep>(notes, "blocked");
    timeline.Append(blocked, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    // Needs three updates, so it completes only if its sub-lane is stepped in each of the three
    // frames despite the failure beside it.
    auto free = std::make_shared<RecordingStep>(notes, "free", 3);
    timeline.Append(free, LAYER::DEFAULT, SUB_LAYER::SUB_LAYER_1);

    for (int frame = 0; frame < 3; ++frame) {
        timeline.Update(kDelta);
    }
    // One log entry per frame. The step is started once and then only its update is tried again,
    // and since it never completes, the step behind it never starts.
    EXPECT_EQ(log.Count(LogType::Exception, {"broken broke"}), 3);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "broken.start"), 1);
    EXPECT_EQ(broken->updates, 3);
    EXPECT_EQ(timeline.GetLayer(LAYER::DEFAULT).GetSteps(SUB_LAYER::DEFAULT).front(), broken);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "blocked.start"), 0);
    EXPECT_TRUE(free->IsCompleted());
}

TEST(Timeline, LastStepOutlivesCompletionAndAFactoryIsReplacedByItsProduct)
{
    Timeline timeline;
    timeline.Initialize();
    std::vector<std::string> notes;
    auto product = std::make_shared<StepWaitFrame>();
    timeline.Append(std::make_shared<Factory>(notes, product), LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2);
    auto& layer = timeline.GetLayer(LAYER::CHARACTER_2);
    // The swap happens during Append: the product is at the head of the queue before a single
    // Update has run.
    EXPECT_EQ(layer.GetSteps(SUB_LAYER::SUB_LAYER_2).front(), product);
    EXPECT_EQ(layer.GetLastStep(SUB_LAYER::SUB_LAYER_2), product);
    EXPECT_EQ(FramesUntilDone(timeline, *product), 2);
    EXPECT_EQ(layer.GetNbSteps(SUB_LAYER::SUB_LAYER_2), 0u);
    // The queue is empty by now, so a caller of GetLastStep must expect a step that has already
    // completed.
    EXPECT_EQ(layer.GetLastStep(SUB_LAYER::SUB_LAYER_2), product);
    EXPECT_TRUE(notes.empty());
}

TEST(Timeline, DestroyDestroysQueuedStepsInOrderAndAppendsWhilePlayingAreSafe)
{
    Timeline timeline;
    timeline.Initialize();
    std::vector<std::string> notes;
    auto spawner = std::make_shared<RecordingStep>(notes, "spawner", -1);
    spawner->onStart = [&] {
        // Behind itself, on a lane not made yet, and on a sub-lane stepped later this frame.
        timeline.Append(std::make_shared<RecordingStep>(notes, "behind"), LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        timeline.Append(std::make_shared<RecordingStep>(notes, "fresh", -1), static_cast<LAYER>(777), SUB_LAYER::DEFAULT);
        timeline.Append(std::make_shared<RecordingStep>(notes, "later", -1), LAYER::DEFAULT, SUB_LAYER::SUB_LAYER_1);
    };
    timeline.Append(spawner, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    timeline.Update(kDelta);
    // The sub-lanes of DEFAULT are stepped one after the other, so "later" comes next. Lane 777 is
    // made in mid-frame behind the existing lanes and still gets its turn in that frame, after
    // "later" although appended before it. "behind" is missing because the spawner never finishes.
    EXPECT_EQ(notes, (std::vector<std::string>{"spawner.start", "spawner.update", "later.start", "later.update",
                                               "fresh.start", "fresh.update"}));
    notes.clear();
    timeline.Destroy();
    // Destroy reaches "behind" although it was never started, and no end is noted for the steps
    // that were running.
    EXPECT_EQ(notes, (std::vector<std::string>{"spawner.destroy", "behind.destroy", "later.destroy", "fresh.destroy"}));
    EXPECT_TRUE(timeline.GetLayers().empty());
}

TEST(StepRules, TimingSettingsDecideWhenAStepEnds)
{
    struct Case {
        const char* name;
        std::function<void(Step&)> configure;
        int doneAfter; // updates the step's own work needs; -1 never
        int frame;     // frame of completion
        int updates;
    };
    // With 0.25 s frames, a duration of 1 s is reached in frame 4 before Update is called, hence 4
    // frames but 3 updates. A wait of 2 s lasts 8 frames, with an update in each although the
    // step's work was done in the first. An instant step ends in frame 1 without an update, even
    // with a 5 s wait set.
    const Case cases[] = {
        {"instant wins over the wait", [](Step& s) { s.SetInstant().SetWaitTime(5.0f); }, -1, 1, 0},
        {"the most duration cuts it off", [](Step& s) { s.SetCustomDuration(1.0f); }, -1, 4, 3},
        {"the least wait holds it", [](Step& s) { s.SetWaitTime(2.0f); }, 0, 8, 8},
        {"no settings: its own work", [](Step&) {}, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline timeline;
        timeline.Initialize();
        std::vector<std::string> notes;
        auto step = std::make_shared<RecordingStep>(notes, "s", c.doneAfter);
        c.configure(*step);
        step->SetStepStarted([&] { notes.push_back("started"); });
        step->SetStepEnded([&] { notes.push_back("ended"); });
        timeline.Append(step, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        EXPECT_EQ(FramesUntilDone(timeline, *step), c.frame);
        EXPECT_EQ(step->updates, c.updates);
        // The instant case gives exactly 4 notes. Stopping here on fewer keeps the indexes below
        // in range.
        ASSERT_GE(notes.size(), 4u);
        EXPECT_EQ(notes[0], "started");
        EXPECT_EQ(notes[1], "s.start");
        EXPECT_EQ(notes[notes.size() - 2], "s.end");
        EXPECT_EQ(notes.back(), "ended");
    }
}

TEST(StepRules, ABulkPlaysItsSubStepsAsOneIgnoringTheirOwnSettings)
{
    // Every sub-step is updated every frame, whichever of them is still unfinished and
    // wherever it stands in the list.
    for (const bool slowFirst : {false, true}) {
        SCOPED_TRACE(slowFirst ? "the unfinished step first" : "the first-finishing step first");
        Timeline timeline;
        timeline.Initialize();
        std::vector<std::string> notes;
        auto quick = std::make_shared<RecordingStep>(notes, "quick", 1);
        // On its own this wait would hold the step for 50 / 0.25 = 200 frames. Inside the bulk
        // neither the wait nor the ended callback takes effect: the bulk is done in frame 2 and
        // "quick.callback" is never noted.
        quick->SetWaitTime(50.0f).SetStepEnded([&] { notes.push_back("quick.callback"); });
        auto slow = std::make_shared<RecordingStep>(notes, "slow", 2);
        auto bulk = std::make_shared<StepBulk>();
        const std::string a = slowFirst ? "slow" : "quick";
        const std::string b = slowFirst ? "quick" : "slow";
        if (slowFirst) {
            bulk->AddStep(slow).AddStep(quick);
        } else {
            bulk->AddStep(quick).AddStep(slow);
        }
        timeline.Append(bulk, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
        EXPECT_EQ(FramesUntilDone(timeline, *bulk), 2);
        // Both start before either is updated, and both end only once the slower one is done.
        // "quick" finishes in frame 1 but is updated again in frame 2, so a sub-step must cope
        // with updates after it has reported done.
        EXPECT_EQ(notes, (std::vector<std::string>{a + ".start", b + ".start", a + ".update", b + ".update",
                                                   a + ".update", b + ".update", a + ".end", b + ".end"}));
    }
}

TEST(StepRules, WaitingStepsEndWhenWhatTheyWaitForIsDone)
{
    ManagerFixture fixture;
    // The lane waits below are built from a lane and sub-lane, with no timeline handed in, so the
    // test has to play the manager's own.
    Timeline& timeline = *BlackboxManager::GetTimeline();
    std::vector<std::string> notes;

    auto frame = std::make_shared<StepWaitFrame>();
    timeline.Append(frame, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
    EXPECT_EQ(FramesUntilDone(timeline, *frame), 2);

    auto held = std::make_shared<RecordingStep>(notes, "held", 2);
    timeline.Append(held, LAYER::CHARACTER_2, SUB_LAYER::DEFAULT);
    // Picks the lane's last step now, which is `held`. Built after the next append, it would wait
    // for "later" instead.
    auto lastAtConstruction = std::make_shared<StepWaitLastStepLayer>(LAYER::CHARACTER_2, SUB_LAYER::DEFAULT);
    auto laneEmpty = std::make_shared<StepWaitLayer>(LAYER::CHARACTER_2, SUB_LAYER::DEFAULT);
    auto stepDone = std::make_shared<StepWaitStep>(held);
    // Appended later: the join does not wait for it, the lane wait does.
    timeline.Append(std::make_shared<RecordingStep>(notes, "later", 2), LAYER::CHARACTER_2, SUB_LAYER::DEFAULT);
    timeline.Append(lastAtConstruction, LAYER::CHARACTER_3, SUB_LAYER::DEFAULT);
    timeline.Append(laneEmpty, LAYER::CHARACTER_4, SUB_LAYER::DEFAULT);
    timeline.Append(stepDone, LAYER::CHARACTER_5, SUB_LAYER::DEFAULT);
    // `held` has its second update in frame 2. CHARACTER_3 and CHARACTER_5 are stepped after
    // CHARACTER_2, so both waits see the end in that same frame. "later" starts in frame 2 too,
    // right behind `held`, and still needs one more update.
    EXPECT_EQ(FramesUntilDone(timeline, *lastAtConstruction), 2);
    EXPECT_TRUE(stepDone->IsCompleted());
    EXPECT_FALSE(laneEmpty->IsCompleted());
    // "later" ends in the third frame, before the waiting lane is stepped.
    EXPECT_EQ(FramesUntilDone(timeline, *laneEmpty), 1);

    auto onNothing = std::make_shared<StepWaitStep>(nullptr);
    timeline.Append(onNothing, LAYER::CHARACTER_5, SUB_LAYER::DEFAULT);
    EXPECT_EQ(FramesUntilDone(timeline, *onNothing), 1);

    // Waiting for its own sub-lane, it counts itself.
    auto self = std::make_shared<StepWaitLayer>(LAYER::CHARACTER_6, SUB_LAYER::DEFAULT);
    timeline.Append(self, LAYER::CHARACTER_6, SUB_LAYER::DEFAULT);
    // The step itself keeps the lane from being empty, so it can't end; the limit of 10 stops the
    // loop and gives 0.
    EXPECT_EQ(FramesUntilDone(timeline, *self, 10), 0);
}

TEST(StepRules, WaitingStepsNameWhatTheyWaitFor)
{
    ManagerFixture fixture;
    auto awaited = std::make_shared<StepWaitFrame>();
    // Must come before `last` is built, since that step picks its target at construction.
    BlackboxManager::GetTimeline()->Append(awaited, LAYER::PLATFORM_1, SUB_LAYER::SUB_LAYER_1);
    const StepWaitLayer lane(LAYER::PLATFORM_1, SUB_LAYER::SUB_LAYER_1);
    const StepWaitLastStepLayer last(LAYER::PLATFORM_1, SUB_LAYER::SUB_LAYER_1);
    const StepWaitStep step(awaited);
    // The qualified call skips the override and gives the plain step text, so the checks pin down
    // just what each waiting step adds to it.
    auto head = [](const Step& s) { return s.Step::ToString(); };
    EXPECT_EQ(lane.ToString(), head(lane) + " wait for PLATFORM_1 sub SUB_LAYER_1");
    EXPECT_EQ(last.ToString(), head(last) + " wait for PLATFORM_1 sub SUB_LAYER_1 step : " + awaited->ToString());
    EXPECT_EQ(step.ToString(), head(step) + " wait for " + awaited->ToString());
}

TEST(StepRules, CallbackStepsCallAtStartOrEveryFrameUntilTheirWaitPasses)
{
    Timeline timeline;
    timeline.Initialize();
    int calls = 0;
    // Called in each frame, the completing one included: 1 s / 0.25 s = 4 frames and 4 calls.
    auto callback = std::make_shared<StepCallback>([&] { ++calls; });
    callback->SetWaitTime(1.0f);
    timeline.Append(callback, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    EXPECT_EQ(FramesUntilDone(timeline, *callback), 4);
    EXPECT_EQ(calls, 4);

    int methodCalls = 0;
    // Called once; the second argument only keeps the step in the queue for 0.5 s, which is two
    // frames.
    auto method = std::make_shared<StepCallMethod>([&] { ++methodCalls; }, 0.5f);
    timeline.Append(method, LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    EXPECT_EQ(FramesUntilDone(timeline, *method), 2);
    EXPECT_EQ(methodCalls, 1);
}

TEST(Timeline, LogStepsListsTheNamedLanesAndTheirQueues)
{
    Timeline timeline;
    timeline.Initialize();
    // Queues without steps leave no line, so an idle timeline lists just its lane headings.
    std::string idle;
    for (LAYER layer : TimelineConfig::LAYERS) {
        idle += "Timeline layer : " + TimelineConfig::ToString(layer) + "\n";
    }
    EXPECT_EQ(timeline.LogSteps(), idle);

    auto step = std::make_shared<StepWaitFrame>();
    step->CreateBy("c");
    timeline.Append(step, LAYER::CHARACTER_1, SUB_LAYER::SUB_LAYER_2);
    timeline.Append(std::make_shared<StepWaitFrame>(), static_cast<LAYER>(999), SUB_LAYER::DEFAULT);
    const std::string text = timeline.LogSteps();
    // The match runs unbroken from one lane heading to the next, so it also shows that the two
    // empty sub-lanes of CHARACTER_1 are left out.
    EXPECT_NE(text.find("Timeline layer : CHARACTER_1\nTimeline sublayer : TimelineSubLayer SUB_LAYER_2\nStep : " +
                        step->ToString() + "\nTimeline layer : CHARACTER_2\n"),
              std::string::npos);
    EXPECT_EQ(text.find("999"), std::string::npos);
}

} // namespace TimelineTestFile

} // namespace BlackboxTests
