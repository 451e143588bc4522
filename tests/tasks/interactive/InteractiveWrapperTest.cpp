// The wrapper tasks of interactive and awakable objects: each changes the object's state at once
// and only then runs its kind's task for the phase, handed the object; a kind without one still
// gets the state change. The generic bases hold an object only of their own kind, and a ground
// trap's waking shows on the timeline after its awake flag changed.

#include "InteractiveTaskFixture.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "platform/render/ParticleSystem.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/interactive/TaskINodeAwakableActivate.h"
#include "tasks/interactive/TaskINodeAwakableDeactivate.h"
#include "tasks/interactive/TaskINodeAwakableGroundTrapActivate.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveLaunchPostAScan.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace InteractiveTaskTests {
namespace {

namespace Tasks = Interactive::Tasks;

// Each row is run twice on a fresh object: once with the kind's task for the phase in place and
// once with it switched off through `has`. Both runs expect the same final flags, because the
// state change belongs to the wrapper and not to the kind's task.
struct WrapperCase {
    const char* name;
    std::function<std::shared_ptr<Blackbox::Tasks::ITask>(TestInteractive*)> make;
    // The kind's task for the phase, switched off for the "without" run.
    bool TestInteractive::*has;
    // The object's state before the run, and how its flags read after.
    std::function<void(TestInteractive&)> before;
    // Compared as whole text with the result of Flags, so the wording and order here must match
    // what that function builds.
    std::string expectedFlags;
    // What the kind's task notes after its phase and object.
    const char* noteTail;
};

std::string Flags(const TestInteractive& object)
{
    return std::string("disable ") + (object.disable ? "true" : "false") + " awake " + (object.awake ? "true" : "false");
}

// The table is built once and shared by both table tests, so a row must keep no state between
// runs; its lambdas capture nothing and work only on the object handed in. `before` matters where
// a new object already has the wanted state: Enable first sets `disable` to true and Activate
// first sets `awake` to false, otherwise the wrapper's change could not be told from the starting
// value.
const std::vector<WrapperCase>& WrapperCases()
{
    static const std::vector<WrapperCase> cases{
        {"Initialize", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeInteractiveInitialize>(o); },
         &TestInteractive::hasInitialize, [](TestInteractive&) {}, "disable false awake true", "execution 0"},
        {"PostScan", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeInteractiveLaunchPostAScan>(o); },
         &TestInteractive::hasPostScan, [](TestInteractive&) {}, "disable false awake true", "execution 0"},
        {"Enable", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeInteractiveEnable>(o); },
         &TestInteractive::hasEnable, [](TestInteractive& o) { o.disable = true; }, "disable false awake true", "execution 0"},
        {"Disable", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeInteractiveDisable>(o); },
         &TestInteractive::hasDisable, [](TestInteractive&) {}, "disable true awake true", "execution 0"},
        {"Activate", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeAwakableActivate>(o); },
         &TestInteractive::hasActivate, [](TestInteractive& o) { o.awake = false; }, "disable false awake true", "awake true"},
        {"Deactivate", [](TestInteractive* o) { return std::make_shared<Tasks::TaskINodeAwakableDeactivate>(o); },
         &TestInteractive::hasDeactivate, [](TestInteractive&) {}, "disable false awake false", "awake false"},
    };
    return cases;
}

using InteractiveWrapperTest = InteractiveTaskFixture;

TEST_F(InteractiveWrapperTest, EachWrapperChangesTheStateFirstThenRunsTheKindsTaskOnTheObject)
{
    for (const WrapperCase& row : WrapperCases()) {
        SCOPED_TRACE(row.name);
        // The checks below compare whole lists, so notes and steps left by the previous row would
        // make this one fail.
        StandInCalls::Clear();
        lanes.Clear();
        TestInteractive* object = Object(std::string("Console") + row.name);
        row.before(*object);
        std::string seen;
        // The flags are copied while the kind's task is in its phase, which is what proves the
        // order; reading them after the run could not tell a change made before the phase from one
        // made after it. If the phase never ran, `seen` would stay empty and match no row.
        object->onPhase = [&](const std::string&) { seen = Flags(*object); };
        ASSERT_TRUE(Run(row.make(object)));
        // For the Enable row this is "Enable ConsoleEnable execution 0": phase, object name, then
        // the row's tail.
        EXPECT_EQ(Phases(), (std::vector<std::string>{std::string(row.name) + " " + object->Name() + " " + row.noteTail}));
        EXPECT_EQ(seen, row.expectedFlags) << "the phase task sees the state already changed";
        EXPECT_EQ(Flags(*object), row.expectedFlags);
        // The kind's task ran under the wrapper, so its step is on the wrapper's lane.
        EXPECT_EQ(lanes.Texts(LAYER::DEFAULT), (std::vector<std::string>{"StepWait 0.2"}));
    }
}

TEST_F(InteractiveWrapperTest, AKindWithoutThePhasesTaskStillGetsTheStateChangeAndNothingElse)
{
    for (const WrapperCase& row : WrapperCases()) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        lanes.Clear();
        TestInteractive* object = Object(std::string("Bare") + row.name);
        // `has` is a pointer to a member, so this clears whichever flag the row names, for example
        // hasEnable for Enable.
        object->*row.has = false;
        row.before(*object);
        ASSERT_TRUE(Run(row.make(object)));
        EXPECT_TRUE(Phases().empty());
        // Looks at every lane, not just the default one, so a step queued elsewhere would also be
        // caught.
        EXPECT_TRUE(lanes.All().empty());
        EXPECT_EQ(Flags(*object), row.expectedFlags);
    }
}

TEST_F(InteractiveWrapperTest, DisablingAKindWithoutADisableTaskStopsItBeingActive)
{
    TestInteractive* object = Object("Barrier");
    object->hasDisable = false;
    // Checked before the run so that the inactive state found afterwards can only come from the
    // disabling.
    ASSERT_TRUE(object->IsActive());
    ASSERT_TRUE(Run(std::make_shared<Tasks::TaskINodeInteractiveDisable>(object)));
    EXPECT_TRUE(object->GetDisable());
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(Cindral::Config::SearchINodeInteractiveConstraints::CanExecute(object));
}

TEST_F(InteractiveWrapperTest, TheGenericBasesHoldOnlyAnObjectOfTheirKind)
{
    TestInteractive* console = Object("Console");
    auto* trapObject = scene->CreateGameObject("Trap");
    auto* trap = trapObject->AddComponent<Entities::AreaTriggerGroundTrap>();

    TestInteractivePhaseTask own("Execute");
    own.SetINodeInteractive(console);
    EXPECT_EQ(own.GetNodeInteractive(), console);

    // The setter accepts any interactive object, but one of another kind is not kept and the
    // getter gives null.
    Tasks::TaskINodeInteractiveRaggantSpawnExecute spawn;
    spawn.SetINodeInteractive(console);
    EXPECT_EQ(spawn.GetNodeInteractive(), nullptr);

    Tasks::TaskINodeAwakableGroundTrapActivate trapTask;
    trapTask.SetINodeAwakable(console);
    EXPECT_EQ(trapTask.GetNodeAwakable(), nullptr);
    // The same task takes a fitting object after refusing one, so a refusal does not block a later
    // set.
    trapTask.SetINodeAwakable(trap);
    EXPECT_EQ(trapTask.GetNodeAwakable(), trap);

    TestInteractiveAwakeTask awake("Activate");
    awake.SetINodeAwakable(trap);
    EXPECT_EQ(awake.GetNodeAwakable(), nullptr);
}

TEST_F(InteractiveWrapperTest, AGroundTrapWakesAtOnceAndItsParticlesFollowOnTheWakersLane)
{
    struct Case {
        const char* name;
        bool awakeBefore;
        bool activate;
        const char* step;
    };
    for (const Case& row : {Case{"activate", false, true, "StepAreaTriggerGroundTrapActivate"},
                            Case{"deactivate", true, false, "StepAreaTriggerGroundTrapDeactivate"}}) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        lanes.Clear();
        auto* trap = scene->CreateGameObject(std::string("Trap ") + row.name)->AddComponent<Entities::AreaTriggerGroundTrap>();
        auto* idle = scene->CreateGameObject("Idle")->AddComponent<Brasswick::Engine::ParticleSystem>();
        // The particles must be still at the start, or the activate row would find them emitting
        // before its step has played.
        idle->playOnAwake = false;
        trap->vfxIdle = idle;
        trap->SetAwake(row.awakeBefore);
        // The deactivate row needs particles already running so that there is something to stop;
        // the awake flag set above is not relied on for that.
        if (!row.activate) trap->Activate();
        std::shared_ptr<Blackbox::Tasks::Task> task;
        if (row.activate) {
            task = std::make_shared<Tasks::TaskINodeAwakableActivate>(trap);
        } else {
            task = std::make_shared<Tasks::TaskINodeAwakableDeactivate>(trap);
        }
        // A lane other than the default shows that the kind's task takes over its wrapper's lane.
        // It is set before the start because the step is queued as soon as the routine begins.
        task->SetStepLayer(LAYER::INTERACTIVE_3);

        // Started the way a parent starts it: the routine steps at once, before any frame.
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
        lanes.Record();
        EXPECT_EQ(trap->IsAwake(), row.activate) << "the awake flag changes at once";
        // Not equal means the particles still show the old state: off when activating, on when
        // deactivating.
        EXPECT_NE(idle->IsEmitting(), row.activate) << "the particles wait for the step to play";
        EXPECT_EQ(lanes.Texts(LAYER::INTERACTIVE_3), (std::vector<std::string>{std::string(row.step) + " Trap " + row.name}));
        EXPECT_TRUE(lanes.Texts(LAYER::DEFAULT).empty());

        // Ends early once the routine is done and the timeline is empty. The limit of ten frames
        // turns a run that never finishes into a failed check below instead of an endless loop.
        for (int frame = 0; frame < 10 && !(*done && TimelineEmpty()); ++frame) lanes.Tick(*app);
        EXPECT_TRUE(*done);
        EXPECT_EQ(idle->IsEmitting(), row.activate);
        EXPECT_TRUE(Phases().empty());
    }
}

} // namespace
} // namespace InteractiveTaskTests
