/*
 * Checks how the update interpreter turns the provider's framing codes into OnBeforeUpdate,
 * OnUpdate, OnAfterUpdate and timed interval callbacks. The fixture starts a manager and fetches
 * the interpreter; tests register callbacks, step the tickable by a chosen delta and look at call
 * counts or at the record AddInterval returns. A record sums up frame time, starts already due and
 * is found again by its callback.
 */
#include "InputTestSupport.h"

#include "framework/input/InputInterpreterUpdateInterval.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Brasswick::Input::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The update interpreter of a running manager, its context in slot 0.
class InputInterpreterUpdateTest : public InputManagerFixture {
protected:
    InputInterpreterUpdateTest()
    {
        // SetContext is ignored until the manager runs, so Start has to come first.
        Start();
        InputManager::SetContext<SpyContextUpdate>(0);
        update = InputManager::Get<SpyContextUpdate, InputInterpreterUpdate>();
    }

    // Runs `frames` frames of `delta` seconds; answers the frames (from 1) in which `fired` ran.
    std::vector<int> FramesRun(int frames, float delta)
    {
        std::vector<int> ran;
        for (int frame = 1; frame <= frames; ++frame) {
            // Comparing the counter before and after lists a frame once however often the callback
            // ran; callers check fired itself to rule out double runs.
            const int before = fired;
            tickable.Frame(delta);
            if (fired != before) ran.push_back(frame);
        }
        return ran;
    }

    void Fire() { ++fired; }
    // Builds a new delegate for each call. It equals the earlier ones because object and method
    // match, which is how RemoveInterval finds the record.
    Delegates::Delegate<> Fired() { return {this, &InputInterpreterUpdateTest::Fire}; }

    InputInterpreterUpdate* update = nullptr;
    int fired = 0;
};

TEST_F(InputInterpreterUpdateTest, AnIntervalRunsWhenTheFloatSumReachesIt)
{
    struct Case {
        const char* name;
        float delta;
        std::vector<int> frames;
    };
    // With 0.3 the sum goes to 1.3, runs and leaves 0.3; then 0.6, 0.9 and 1.2, runs and leaves
    // 0.2; then 0.5, 0.8 and 1.1, runs. With 0.5 it goes to 1.5 and leaves 0.5, then to exactly
    // 1.0, which runs and stays 1.0, so the third frame reaches 1.5 again. Cutting that 1.0 to 0
    // would make the third frame miss.
    const Case cases[] = {
        {"0.3 s frames: the first, fourth and seventh", 0.3f, {1, 4, 7}},
        // The remainder equal to a whole interval is kept, so an exact fit runs every frame.
        {"0.5 s frames: every frame", 0.5f, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired = 0;
        update->AddInterval(Fired(), 1.0f);
        EXPECT_EQ(FramesRun(8, c.delta), c.frames);
        EXPECT_EQ(fired, static_cast<int>(c.frames.size())) << "never twice in one frame";
        // The next case needs a new record that starts due, and a second one for the same callback
        // would be refused.
        update->RemoveInterval(Fired());
    }
}

TEST_F(InputInterpreterUpdateTest, AFrameOfSeveralIntervalsRunsOnceAndCarriesTheRest)
{
    InputInterpreterUpdateInterval* record = update->AddInterval(Fired(), 1.0f);
    EXPECT_EQ(record->elapsedTime, 1.0f) << "it starts due";
    // The sum is 1.0 + 2.3 = 3.3: one run, then three whole intervals come off and 0.3 remains,
    // give or take float rounding.
    EXPECT_EQ(FramesRun(1, 2.3f), std::vector<int>{1});
    EXPECT_EQ(fired, 1) << "once, not once per interval the frame holds";
    EXPECT_NEAR(record->elapsedTime, 0.3f, 1e-5f);
    EXPECT_EQ(record->intervalTime, 1.0f);
}

TEST_F(InputInterpreterUpdateTest, AHugeFrameAgainstATinyIntervalStillEnds)
{
    InputInterpreterUpdateInterval* record = update->AddInterval(Fired(), 0.001f);
    // Near a million, neighbouring floats lie 0.0625 apart, so taking off 0.001 at a time would
    // leave the sum unchanged and never end. The remainder must still land above 0 and at no more
    // than one interval.
    EXPECT_EQ(FramesRun(1, 1.0e6f), std::vector<int>{1});
    EXPECT_EQ(fired, 1);
    EXPECT_GT(record->elapsedTime, 0.0f);
    EXPECT_LE(record->elapsedTime, 0.001f);
}

TEST_F(InputInterpreterUpdateTest, OverTheUiWithoutCheckUnderUiNothingAdvancesOrRuns)
{
    int updates = 0;
    const Delegates::Delegate<> counted([&] { ++updates; });
    update->OnUpdate.Listen(counted);
    InputInterpreterUpdateInterval* record = update->AddInterval(Fired(), 1.0f);
    provider->overUi = true;
    EXPECT_TRUE(FramesRun(2, 0.3f).empty());
    EXPECT_EQ(updates, 0);
    // Covered frames add nothing to the sum, so it still stands at its starting 1.0 and the
    // interval runs in the first frame the interpreter hears.
    EXPECT_EQ(record->elapsedTime, 1.0f);
    update->CheckUnderUi();
    EXPECT_EQ(FramesRun(1, 0.3f), std::vector<int>{1});
    EXPECT_EQ(updates, 1);
}

TEST_F(InputInterpreterUpdateTest, AFrameGoesBeforeUpdateThenIntervalsThenUpdateThenDevicesThenAfter)
{
    InputManager::SetContext<SpyContextCamera>(1);
    const Delegates::Delegate<> before([] { Note("OnBeforeUpdate"); });
    const Delegates::Delegate<> interval([] { Note("interval"); });
    const Delegates::Delegate<> each([] { Note("OnUpdate"); });
    const Delegates::Delegate<> after([] { Note("OnAfterUpdate"); });
    update->OnBeforeUpdate.Listen(before);
    update->OnUpdate.Listen(each);
    update->OnAfterUpdate.Listen(after);
    update->AddInterval(interval, 1.0f);
    provider->next = {{RAW::LEFT_CLICK_DOWN}, {RAW::MOUSE_POSITION_Y, true, 7.0f}};
    Journal().clear();
    tickable.Frame();
    std::vector<std::string> order;
    for (const std::string& note : Journal()) {
        // Leaves out the timeline, routine and framing notes; 36 is the queued click and 35=7 the
        // queued position.
        if (note.starts_with("On") || note == "interval" || note.ends_with(":36") || note.ends_with(":35=7")) {
            order.push_back(note);
        }
    }
    EXPECT_THAT(order, ElementsAre("OnBeforeUpdate", "interval", "OnUpdate", "SpyMouse@SpyContextCamera:36",
                                   "SpyMouse@SpyContextCamera:35=7", "OnAfterUpdate"));
}

TEST_F(InputInterpreterUpdateTest, IntervalBookkeeping)
{
    InputInterpreterUpdateInterval* first = update->AddInterval(Fired(), 1.0f);
    // The callback alone is the key: a different length does not make it a second entry.
    EXPECT_EQ(ErrorOf([&] { update->AddInterval(Fired(), 5.0f); }),
              "[InputManager] InputInterpreterUpdate already has an interval for this callback");
    EXPECT_EQ(update->IntervalCount(), 1u);
    EXPECT_EQ(first->intervalTime, 1.0f) << "the first record stays";

    update->RemoveInterval(Delegates::Delegate<>([] {}));
    EXPECT_EQ(update->IntervalCount(), 1u) << "an unknown callback removes nothing";

    int updates = 0;
    const Delegates::Delegate<> counted([&] { ++updates; });
    update->OnUpdate.Listen(counted);
    InputManager::CleanEvents<SpyContextUpdate>();
    EXPECT_EQ(FramesRun(1, 0.3f), std::vector<int>{1}) << "intervals survive CleanEvents";
    EXPECT_EQ(updates, 0) << "subscribers do not";

    // Infinity is above 0, and NaN is neither above nor below it, so a plain test for values at or
    // below 0 would let both through.
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(ErrorOf([&] { update->AddInterval(Delegates::Delegate<>([] {}), bad); }).find("needs an interval above 0"),
                  std::string::npos);
    }
    EXPECT_EQ(update->IntervalCount(), 1u);
}

TEST_F(InputInterpreterUpdateTest, IntervalsChangedByACallbackTakeEffectAtOnceForRemovalsAndNextFrameForAdditions)
{
    int laterRuns = 0;
    int addedRuns = 0;
    const Delegates::Delegate<> later([&] { ++laterRuns; });
    const Delegates::Delegate<> added([&] { ++addedRuns; });
    const Delegates::Delegate<> changer([&] {
        update->RemoveInterval(later);
        update->AddInterval(added, 1.0f);
    });
    // changer is added first, so it runs while later still waits in the same frame. Both later and
    // added are due from the start, which gives their zero counts meaning: one was removed in
    // time, the other held back.
    update->AddInterval(changer, 1.0f);
    update->AddInterval(later, 1.0f);
    tickable.Frame(0.3f);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(addedRuns, 0);
    update->RemoveInterval(changer);
    // added starts due, so a single short frame is enough to run it.
    tickable.Frame(0.3f);
    EXPECT_EQ(addedRuns, 1);
}

} // namespace
} // namespace Brasswick::Input::Testing
