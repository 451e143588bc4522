/*
 * Steps a headless application frame by frame and compares a list of labelled calls with the exact
 * frames they should land in. Each test gets a new application and scene, so frame numbers start
 * again at 0. Callbacks made by Note and the CountFrames routine append to the same list, which
 * therefore shows order as well as timing. The static TimeManager calls work through
 * TimeManager::instance, so a manager has to be added before anything is scheduled.
 */
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Brasswick::Utils {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Headless frames are 1/30 s; at time scale 7.5 each frame is exactly 0.25 s of game time,
// so delays land on known frames with no rounding at the edges.
constexpr float kQuarterSecondScale = 7.5f;

class TimeManagerTest : public ::testing::Test {
protected:
    // The time scale is global and outlives a test, so TearDown puts 1 back for whatever runs next
    // in the process.
    void SetUp() override { Engine::Time::SetTimeScale(kQuarterSecondScale); }
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    TimeManager* AddManager() { return scene->CreateGameObject("Time")->AddComponent<TimeManager>(); }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }
    // Records the frame in which it is called, under a label.
    std::function<void()> Note(std::string label)
    {
        // The label is copied because the callback can run long after Note has returned. The frame
        // number is read when the callback runs, not when it is made.
        return [this, label] { calls.push_back(label + "@" + std::to_string(Engine::Time::FrameCount())); };
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Timers");
    std::vector<std::string> calls;
};

// Logs, then yields: three frames launched in frame 0 log 0, 1 and 2. The label is taken by value
// so the coroutine keeps its own copy across yields; calls is a reference and must outlive the
// routine.
Engine::Routine CountFrames(std::vector<std::string>& calls, std::string label, int frames)
{
    for (int i = 0; i < frames; ++i) {
        calls.push_back(label + "@" + std::to_string(Engine::Time::FrameCount()));
        co_yield nullptr;
    }
}

TEST_F(TimeManagerTest, NoWaitAtAllCallsBackBeforeDelayReturns)
{
    AddManager();
    // The argument's type picks the unit: a float counts seconds, an int counts frames.
    TimeManager::Delay(0.0f, Note("s0"));
    TimeManager::Delay(-1.0f, Note("s-1"));
    TimeManager::Delay(0, Note("f0"));
    TimeManager::Delay(-3, Note("f-3"));
    EXPECT_THAT(calls, ElementsAre("s0@0", "s-1@0", "f0@0", "f-3@0"));
    Ticks(3);
    EXPECT_EQ(calls.size(), 4u) << "each call runs once";
}

TEST_F(TimeManagerTest, FramesCountFromTheNextFrame)
{
    AddManager();
    Ticks(1);
    // Scheduled in frame 1, so the calls are due in frames 1 + 1 = 2 and 1 + 3 = 4.
    TimeManager::Delay(1, Note("one"));
    TimeManager::Delay(3, Note("three"));
    EXPECT_THAT(calls, IsEmpty()) << "frames 1 is not the current frame";
    Ticks(4);
    EXPECT_THAT(calls, ElementsAre("one@2", "three@4"));
}

TEST_F(TimeManagerTest, SecondsCountScaledGameTimeAndStandStillAtScaleZero)
{
    AddManager();
    // 0.5 s is two frames of 0.25 s. 0.55 s is not yet over after two, so it ends on the third, at
    // 0.75 s.
    TimeManager::Delay(0.5f, Note("cached"));
    TimeManager::Delay(0.55f, Note("uncached"));
    Ticks(1);
    // The same cached wait, yielded again while the first call still waits on it.
    TimeManager::Delay(0.5f, Note("later"));
    Ticks(3);
    EXPECT_THAT(calls, ElementsAre("cached@2", "uncached@3", "later@3"));

    calls.clear();
    Engine::Time::SetTimeScale(0.0f);
    TimeManager::Delay(0.5f, Note("seconds"));
    TimeManager::Delay(2, Note("frames"));
    // Frame 4 is current here, so the frame count ends at 6. The seconds gain nothing up to frame
    // 14 and then need frames 15 and 16.
    Ticks(10);
    EXPECT_THAT(calls, ElementsAre("frames@6")) << "frames go on while game time stands still";
    Engine::Time::SetTimeScale(kQuarterSecondScale);
    Ticks(2);
    EXPECT_THAT(calls, ElementsAre("frames@6", "seconds@16"));
}

TEST_F(TimeManagerTest, WithoutAManagerCallsAreDroppedForGood)
{
    LogCapture log;
    ASSERT_EQ(TimeManager::instance, nullptr);
    TimeManager::Delay(0.0f, Note("s0"));
    TimeManager::Delay(0.25f, Note("s"));
    TimeManager::Delay(0, Note("f0"));
    TimeManager::Delay(1, Note("f"));
    TimeManager::Clean();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "dropped silently";

    // The routine is refused before its first step: nothing is logged under "crt", not even for
    // the current frame.
    EXPECT_FALSE(TimeManager::LaunchCoroutine(CountFrames(calls, "crt", 2)).IsValid());
    TimeManager::StopCrt({});
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"[TimeManager] LaunchCoroutine"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"[TimeManager] StopCrt"}), 1);

    AddManager();
    Ticks(5);
    EXPECT_THAT(calls, IsEmpty()) << "a manager that wakes later does not pick them up";
}

TEST_F(TimeManagerTest, CleanCancelsEverythingPendingButNotWhatStartsLater)
{
    AddManager();
    TimeManager::Delay(3.0f, Note("delay"));
    TimeManager::Delay(2, Note("frames"));
    TimeManager::LaunchCoroutine(CountFrames(calls, "old", 100));
    // "old" has already logged frame 0, since a launch runs up to the first yield at once; Clean
    // can only stop what would follow.
    TimeManager::Clean();
    const Engine::RoutineHandle kept = TimeManager::LaunchCoroutine(CountFrames(calls, "kept", 3));
    const Engine::RoutineHandle stopped = TimeManager::LaunchCoroutine(CountFrames(calls, "stopped", 3));
    EXPECT_TRUE(kept.IsValid());
    Ticks(1);
    TimeManager::StopCrt(stopped);
    // 20 frames are 5 s, so the 3 s delay would show up here had it survived.
    Ticks(20);
    EXPECT_THAT(calls, ElementsAre("old@0", "kept@0", "stopped@0", "kept@1", "stopped@1", "kept@2"));
}

TEST_F(TimeManagerTest, AThrowingCallbackEndsOnlyItsOwnCall)
{
    LogCapture log;
    AddManager();
    // 0.25 s is one frame, so all four calls fall due in frame 1. Each throwing call is scheduled
    // before a good one, which would be lost if the exception got out.
    TimeManager::Delay(1, [] { throw std::runtime_error("broken callback"); });
    TimeManager::Delay(1, Note("next"));
    TimeManager::Delay(0.25f, [] { throw std::runtime_error("broken callback"); });
    TimeManager::Delay(0.25f, Note("after"));
    Ticks(2);
    EXPECT_THAT(calls, ElementsAre("next@1", "after@1"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception, {"broken callback"}), 2);
}

TEST_F(TimeManagerTest, ADestroyedManagerTakesItsPendingCallsWithIt)
{
    TimeManager* manager = AddManager();
    EXPECT_EQ(TimeManager::instance, manager);
    TimeManager::Delay(0.25f, Note("pending"));
    Engine::GameObject::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(TimeManager::instance, nullptr);
    // Even a call without any wait is dropped once the manager is gone.
    TimeManager::Delay(0.0f, Note("after"));
    Ticks(3);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TimeManagerTest, TheCacheHoldsFiftyTenthsKeyedExactlyInFloat)
{
    AddManager();
    ASSERT_EQ(TimeManager::cachedWaitForSeconds.size(), 50u);
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 10; ++j) {
            // The lookup compares floats exactly, so a key that differs in its last bit would
            // miss. The keys run from 0.0 to 4.9.
            const float key = i + j / 10.0f;
            const auto found = TimeManager::cachedWaitForSeconds.find(key);
            ASSERT_NE(found, TimeManager::cachedWaitForSeconds.end()) << key;
            EXPECT_EQ(found->second->Seconds(), key);
            EXPECT_EQ(TimeManager::GetWaitForSeconds(key), found->second);
        }
    }
    EXPECT_EQ(TimeManager::GetWaitForSeconds(0.5f), TimeManager::GetWaitForSeconds(0.5f));

    const auto first = TimeManager::GetWaitForSeconds(0.55f);
    const auto second = TimeManager::GetWaitForSeconds(0.55f);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Seconds(), 0.55f);
    EXPECT_EQ(TimeManager::GetWaitForSeconds(5.0f)->Seconds(), 5.0f) << "5 s is past the cache";
    EXPECT_EQ(TimeManager::cachedWaitForSeconds.size(), 50u) << "misses are not added";
}

} // namespace
} // namespace Brasswick::Utils
