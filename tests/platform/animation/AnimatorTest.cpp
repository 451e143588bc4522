/*
 * Drives an animator frame by frame through a real application and checks states, hooks, events
 * and error reports. Setting a controller loads it by name, and each tick then advances time,
 * takes transitions and calls the hooks and event receivers. Hooks write to one shared journal and
 * clip events go to a component on the same object, so the tests can compare exact sequences. Most
 * expectations are frame counts at 1/30 s per tick. The last test swaps in a temporary content
 * folder to feed the loader broken controllers.
 */
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Brasswick::Engine;

namespace {

// Controllers name their hooks by type, so a test never holds the hook objects; this pointer is
// how they reach the running fixture's notes. Null means nothing is recorded.
std::vector<std::string>* journal = nullptr;

// Writes "<label> <what> <state or machine>" for every call it gets.
class TestRecordingHook : public StateMachineBehaviour {
public:
    void LoadFields(const FieldReader& fields) override { label = fields.GetString("label", "?"); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Note("enter " + *s.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override
    {
        // Normalized time keeps counting across loops (2.5 is halfway through the third), so 1 or
        // more means one full pass. The flag limits this to one note per stay in the state.
        if (s.normalizedTime >= 1.0f && !reportedLoop) {
            reportedLoop = true;
            Note("looped " + *s.name);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override
    {
        // Rearmed here so the next visit can report its loop again.
        reportedLoop = false;
        Note("exit " + *s.name);
    }
    void OnStateMachineEnter(Animator&, const std::string& m) override { Note("machine enter " + m); }
    void OnStateMachineExit(Animator&, const std::string& m) override { Note("machine exit " + m); }

private:
    void Note(const std::string& what)
    {
        if (journal) journal->push_back(label + " " + what);
    }
    std::string label;
    bool reportedLoop = false;
};

// Stores each clip event as "function:argument". The views are copied into strings because they
// need not outlive the call.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override
    {
        events.push_back(std::string(function) + ":" + std::string(argument));
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : AnimatorTest(SceneTests::ContentDir()) {}
    // Takes the content folder as a parameter so that a derived fixture can run the same setup on
    // its own files.
    explicit AnimatorTest(const std::filesystem::path& content) : app(content)
    {
        journal = &notes;
        // Must come before any SetController call: a controller that names an unregistered hook
        // type fails to load.
        app.Animation().Hooks().Register<TestRecordingHook>("TestRecordingHook");
        scene = app.Scenes().CreateScene("Animators");
        unit = scene->CreateGameObject("Unit");
        events = unit->AddComponent<EventLog>();
        animator = unit->AddComponent<Animator>();
    }
    // This body runs before the members are destroyed, so hooks called while the application shuts
    // down find no journal.
    ~AnimatorTest() override { journal = nullptr; }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    // Order matters: the log and notes are built before the application and outlive it. The raw
    // pointers below are never deleted by the tests.
    LogCapture log;
    std::vector<std::string> notes;
    Application app;
    Scene* scene = nullptr;
    GameObject* unit = nullptr;
    EventLog* events = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipEventsCrossingLoopsInOneLongFrameFireOnceEachInOrder)
{
    ASSERT_TRUE(animator->SetController("TestUnit"));
    animator->SetSpeed(75.0f);  // one 1/30 s frame plays 2.5 s of the 1 s idle loop
    Frames(1);
    const std::string step = "TriggerSoundEvent:event:/Units/Step";
    const std::string foot = "TriggerAnimatorEvent:Footstep";
    // The footstep comes in the first half of the loop and the step sound in the second. Playing 0
    // to 2.5 s passes three footsteps and two steps; the next frame, 2.5 to 5 s, passes the other
    // way round.
    EXPECT_EQ(events->events, (std::vector<std::string>{foot, step, foot, step, foot}));
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-4f);
    events->events.clear();
    Frames(1);
    EXPECT_EQ(events->events, (std::vector<std::string>{step, foot, step, foot, step}));

    // Disabled, or at speed 0: no time passes and nothing fires.
    events->events.clear();
    animator->SetEnabled(false);
    Frames(3);
    animator->SetEnabled(true);
    animator->SetSpeed(0.0f);
    Frames(3);
    EXPECT_TRUE(events->events.empty());
    // Still 2.5 + 2.5 from the two running frames; the six frames while disabled or at speed 0
    // added nothing.
    EXPECT_NEAR(animator->NormalizedTime(), 5.0f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndExitTimeBringsItBack)
{
    animator->SetController("TestUnit");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    notes.clear();
    animator->SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_EQ(notes, (std::vector<std::string>{"idle exit Idle", "attack enter Attack"}));
    // The 0.5 s clip played its first frame with the transition: 14 more to its end, and the
    // exit-time transition the frame after.
    Frames(14);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // Exactly one event: the hit fires once, and Idle had not run long enough to reach its
    // footstep.
    EXPECT_EQ(events->events, (std::vector<std::string>{"TriggerAnimationEvent:Hit"}));
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(notes.back(), "idle enter Idle");
    // Only the tail is compared, because the notes still hold the lines from the trigger onwards.
    EXPECT_EQ(notes[notes.size() - 2], "attack exit Attack");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, SubMachineHooksAnyStateAndConditions)
{
    animator->SetController("TestUnit");
    Frames(1);
    notes.clear();
    animator->SetTrigger("Fly");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hover");
    // Hover adds no line of its own; entering it from outside is seen through the hook on its
    // machine.
    EXPECT_EQ(notes, (std::vector<std::string>{"idle exit Idle", "flight machine enter Flight"}));
    animator->SetFloat("Speed", 1.0f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hover");
    animator->SetTrigger("Land");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(notes.back(), "idle enter Idle");
    // Leaving the machine is reported before the target state is entered.
    EXPECT_EQ(notes[notes.size() - 2], "flight machine exit Flight");

    animator->SetBool("Dead", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Death");
    Frames(5);
    EXPECT_EQ(animator->CurrentStateName(), "Death");
    // Six frames of 1/30 s make 0.2 s, a tenth of the 2 s clip. Dead stays true throughout, so a
    // transition that could re-enter its own state would keep resetting this to one frame's worth.
    EXPECT_NEAR(animator->NormalizedTime(), 6.0f / 30.0f / 2.0f, 1e-4f) << "not re-entered every frame";
}

TEST_F(AnimatorTest, ParametersPlayCopyAndUnknownNames)
{
    animator->SetController("TestUnit");
    EXPECT_TRUE(animator->HasParameter("Variant"));
    EXPECT_FALSE(animator->HasParameter("Nope"));
    EXPECT_EQ(animator->GetInteger("Variant"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    const auto parameters = animator->Parameters();
    // An assert rather than an expect, as the index below needs the size to hold.
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[3].name, "Dead");
    EXPECT_EQ(parameters[3].type, AnimatorParameterType::Bool);

    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->SetFloat("Jump", 1.0f);
    animator->SetInteger("Speed", 3);  // wrong type: ignored
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    // Three calls with the unknown name, through two different setters, give a single warning.
    EXPECT_EQ(log.Count(LogType::Warning, {"'Jump'"}), 1);
    EXPECT_EQ(log.Count(LogType::Warning, {"'Speed'"}), 1);

    Frames(1);
    EXPECT_TRUE(animator->Play("Dive", 0.5f));
    // Play takes effect at once: the state, its start time and the machine's enter hook are all
    // visible before another frame runs.
    EXPECT_EQ(animator->CurrentStateName(), "Dive");
    EXPECT_EQ(notes.back(), "flight machine enter Flight");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5f);
    EXPECT_FALSE(animator->Play("Nowhere"));

    GameObject* other = scene->CreateGameObject("Other");
    auto* copy = other->AddComponent<Animator>();
    copy->SetController("TestUnit");
    animator->SetFloat("Speed", 4.0f);
    animator->SetBool("Dead", true);
    copy->CopyParametersFrom(*animator);
    EXPECT_FLOAT_EQ(copy->GetFloat("Speed"), 4.0f);
    EXPECT_TRUE(copy->GetBool("Dead"));
    // A fresh instance per model: the copy's own state and hooks.
    notes.clear();
    Frames(1);
    // The first frame only enters the start state, even though the copied Dead is already true;
    // the transition to Death is taken on the next one.
    EXPECT_EQ(copy->CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "idle enter Idle"), 1) << "only the copy enters Idle";
    Frames(1);
    EXPECT_EQ(copy->CurrentStateName(), "Death");
}

// A base class rather than a member, because members of the fixture would be built only after
// AnimatorTest had already used the path.
struct ContentFolder {
    TemporaryFolder folder;
};

// A content folder of its own, made before the application that reads it.
class BadControllerTest : public ContentFolder, public AnimatorTest {
protected:
    // Bases are built in the order they are listed, so ContentFolder must stay first. Destruction
    // runs in reverse, which keeps the folder until the application is gone.
    BadControllerTest() : AnimatorTest(folder.Path()) {}
};

TEST_F(BadControllerTest, BrokenControllersNameFileAndFieldAndFallBackToEmpty)
{
    struct Case {
        const char* name;
        const char* text;  // null: no file
        std::vector<std::string> message;
    };
    // Each row lists the text its error must contain: the controller's name and, for a bad value,
    // the path of the field.
    const Case cases[] = {
        {"Missing", nullptr, {"Missing"}},
        {"Corrupt", "{\"states\": [", {"Corrupt", "not valid JSON"}},
        {"UnknownHook", R"({"states": [{"name": "A", "behaviours": [{"type": "Ghost"}]}]})",
         {"UnknownHook", "states[0].behaviours[0].type", "Ghost"}},
        {"UnknownEvent", R"({"states": [{"name": "A", "events": [{"time": 0, "function": "Explode"}]}]})",
         {"UnknownEvent", "states[0].events[0].function", "Explode"}},
        {"BadTarget", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         {"BadTarget", "transitions[0].to"}},
        {"BadHookField",
         R"({"states": [{"name": "A", "behaviours": [{"type": "TestRecordingHook", "fields": {"label": 5}}]}]})",
         {"BadHookField", "label"}},
        {"Negative", R"({"states": [{"name": "A", "duration": -1}]})", {"Negative", "states[0].duration"}},
        {"../Escape", nullptr, {"Escape"}},
    };
    // The application is already running here, which works because controller files are read when
    // set and not at startup.
    std::filesystem::create_directories(folder / "animations");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows with null text reach SetController with nothing written for them.
        if (c.text) {
            WriteText(folder / "animations" / (std::string(c.name) + ".json"), c.text);
        }
        EXPECT_FALSE(animator->SetController(c.name));
        // The log is kept between cases; the count stays at one because each list includes that
        // case's own name.
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1);
        // A failed load leaves a usable empty controller, so the frame below has no state to enter
        // and the name stays empty.
        EXPECT_TRUE(animator->Controller().States().empty());
        Frames(1);  // runs on, doing nothing
        EXPECT_EQ(animator->CurrentStateName(), "");
    }
}

} // namespace
