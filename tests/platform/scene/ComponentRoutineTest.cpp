/*
 * Starts coroutines on a component and checks, frame by frame, when they go on and when they are
 * ended. The bodies mark a shared FrameLog with the current frame number, so a single list shows
 * both order and timing, and the application's count of routines shows what is still running.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include "platform/scene/Probe.h"
#include "platform/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brasswick::Engine;
using SceneTests::Probe;

namespace {

// The routines hold this log by reference, so it has to exist for as long as they can be resumed.
struct FrameLog {
    std::vector<std::string> entries;
    void Mark(const std::string& what) { entries.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

Routine Leaf(FrameLog& log)
{
    log.Mark("leaf");
    co_yield WaitForEndOfFrame();
    log.Mark("leaf-eof");
    co_yield WaitForSeconds(0.09f);
    log.Mark("leaf-done");
}

Routine Middle(FrameLog& log)
{
    log.Mark("middle");
    co_yield Leaf(log);
    log.Mark("middle-after");
    co_yield nullptr;
    log.Mark("middle-done");
}

Routine Top(FrameLog& log)
{
    log.Mark("top");
    co_yield Middle(log);
    log.Mark("top-done");
}

// Ends only when something stops it, so a lower routine count proves that it was stopped.
Routine Forever(FrameLog& log, const char* name)
{
    while (true) {
        log.Mark(name);
        co_yield nullptr;
    }
}

class ComponentRoutines : public ::testing::Test {
protected:
    Application app{SceneTests::ContentDir()};
    // Members are initialised in the order of declaration, and each of these uses the ones above
    // it, so the order must stay.
    Scene* scene = app.Scenes().CreateScene("RoutineTest");
    GameObject* object = scene->CreateGameObject("Runner");
    Probe* probe = object->AddComponent<Probe>("runner");
    FrameLog log;
};

} // namespace

TEST_F(ComponentRoutines, ChainOfThreeRunsOnTheFrameLoop)
{
    app.Tick();  // frame 1
    probe->StartRoutine(Top(log));
    // Started between frames: it runs at once up to its first wait.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"top@1", "middle@1", "leaf@1"}));
    // 0.09 s of scaled time, counted from the end of frame 2, is over at frame 5 (3 steps of 1/30 s).
    for (int i = 0; i < 6; ++i) {
        app.Tick();
    }
    // The end-of-frame wait finishes in frame 2. Two steps give about 0.067 s, which is too short,
    // and three give 0.1 s, so the leaf ends in frame 5. Middle's null yield costs one more frame,
    // and Top ends in that same frame 6.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"top@1", "middle@1", "leaf@1", "leaf-eof@2", "leaf-done@5",
                                                     "middle-after@5", "middle-done@6", "top-done@6"}));
    EXPECT_EQ(app.Routines().Count(), 0u);
}

TEST_F(ComponentRoutines, DieWithTheirComponentAndWithDeactivation)
{
    GameObject* other = scene->CreateGameObject("Other");
    Probe* otherProbe = other->AddComponent<Probe>("other");
    probe->StartRoutine(Forever(log, "a"));
    otherProbe->StartRoutine(Forever(log, "b"));
    EXPECT_EQ(app.Routines().Count(), 2u);

    // Clearing the enabled flag alone keeps them running.
    probe->SetEnabled(false);
    app.Tick();
    EXPECT_EQ(app.Routines().Count(), 2u);

    other->SetActive(false);
    // Deactivating an object ends its routines inside the call, while a destroyed component keeps
    // its routine until the Tick below.
    EXPECT_EQ(app.Routines().Count(), 1u);
    GameObject::Destroy(probe);
    app.Tick();
    EXPECT_EQ(app.Routines().Count(), 0u);

    // An inactive object starts nothing.
    const RoutineHandle refused = otherProbe->StartRoutine(Forever(log, "c"));
    // The refusal shows in the returned handle, so a caller has to test it to learn that nothing
    // was started.
    EXPECT_FALSE(refused.IsValid());
    EXPECT_EQ(app.Routines().Count(), 0u);
}
