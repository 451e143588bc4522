/*
 * Drives the static BlackboxManager with small tasks that write each call into a Journal, then
 * compares the joined notes, and in places the manager's task lists, with the expected order. A
 * note reads as task, event and frame, so "T.update@1" was written during the first fixture tick
 * and "@0" means before any tick. The manager's state is static, so a ManagerFixture has to exist
 * before anything is dispatched. Tests often clear the journal after their preparation, so that
 * the comparison covers only the action under test.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/StepCallback.h"
#include "blackbox/TaskRunObserver.h"
#include "blackbox/Timeline.h"
#include "framework/camera/CameraContainer.h"
#include "tasks/battle/TaskCameraControl.h"

#include <gtest/gtest.h>

#include <functional>

namespace BlackboxTests {

using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

namespace {

// The name serves twice: it prefixes the task's journal notes and, through CreateBy, becomes the
// creator that LogTasks and ToString print. Tasks whose constructor takes a further argument are
// built by hand and need their own CreateBy call if a check reads the creator.
template <class T>
std::shared_ptr<T> Make(Journal& journal, const std::string& name)
{
    auto task = std::make_shared<T>(journal, name);
    task->CreateBy(name);
    return task;
}

// The routine runs at once up to its first wait, which is why notes stamped @0 can be checked
// without a tick. The task is taken by value and moved on, so a caller that wants to look at it
// later must keep its own pointer.
void Dispatch(std::shared_ptr<Tasks::ITask> task)
{
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
}

constexpr SUBTASK_TYPE UI = SUBTASK_TYPE::UI;
constexpr SUBTASK_TYPE SKILL = SUBTASK_TYPE::SKILL;

// Same kind and behaviour as SubMultiple<UI> but another class, which lets the table show that
// single-instance replacement goes by class and not by kind.
class OtherUI : public SubMultiple<UI> {
public:
    using SubMultiple<UI>::SubMultiple;
};

// Exists to tell a lookup by exact type, which must not find it as SubMultiple<UI>, from a lookup
// that accepts derived classes.
class DerivedUI : public SubMultiple<UI> {
public:
    using SubMultiple<UI>::SubMultiple;
};

// An instant task that runs a child of its own.
class ParentTask : public InstantTask {
public:
    ParentTask(Journal& journal, std::string name, std::shared_ptr<Tasks::ITask> child)
        : InstantTask(journal, std::move(name)), child(std::move(child))
    {
    }
    using Task::Execute;
    // This override hides the base's Execute overload that takes a task; the using-declaration
    // above makes it visible again.
    Routine Execute() override
    {
        journal->Note(name + ".execute");
        // Yielding the child's routine holds the parent here until the child has finished, so the
        // child's notes fall between P.execute and P.ended.
        co_yield Task::Execute(child);
        journal->Note(name + ".ended");
    }

private:
    std::shared_ptr<Tasks::ITask> child;
};

} // namespace

TEST(Dispatch, EachKindOfTaskIsFiledAsItsMarkersSay)
{
    struct Case {
        const char* name;
        // Builds the state before the dispatch; returns the task to dispatch.
        std::function<std::shared_ptr<Tasks::ITask>(Journal&)> setup;
        // Notes of the last dispatch only; an empty string means that no journaled call was made.
        const char* notes;
        // The full LogTasks text, so a change to a list that the case should leave alone fails as
        // well.
        const char* state;
    };
    const Case cases[] = {
        {"restricted and refused changes nothing",
         [](Journal& j) {
             // M1 gives the refused task something to displace: it must get no deactivate note and
             // must still be the current task.
             Dispatch(Make<HoldTask>(j, "M1"));
             return std::make_shared<RestrictedTask>(j, "R", false);
         },
         "", "Current task: HoldTask \ncreator:M1\nList of current active sub tasks: \nList of current deactive sub tasks: \n"},
        {"restricted and allowed runs",
         [](Journal& j) {
             Dispatch(Make<HoldTask>(j, "M1"));
             auto task = std::make_shared<RestrictedTask>(j, "R", true);
             task->CreateBy("R");
             return task;
         },
         "M1.deactivate@0 R.activate@0 R.execute@0",
         "Current task: RestrictedTask \ncreator:R\nList of current active sub tasks: \nList of current deactive sub tasks: \n"},
        {"a main task ends the old one and every sub-task, suspended ones without a second stop",
         [](Journal& j) {
             // B is suspended before A arrives, so one UI task is suspended and one is active. B
             // had its deactivate during the preparation, hence only M1 and A are stopped now, the
             // main task first, and both lists end up empty.
             Dispatch(Make<HoldTask>(j, "M1"));
             Dispatch(Make<SubMultiple<UI>>(j, "B"));
             BlackboxManager::Deactivate(UI);
             Dispatch(Make<SubMultiple<UI>>(j, "A"));
             return Make<NoteTask>(j, "M2");
         },
         "M1.deactivate@0 A.deactivate@0 M2.activate@0 M2.execute@0",
         "Current task: NoteTask \ncreator:M2\nList of current active sub tasks: \nList of current deactive sub tasks: \n"},
        {"a sub-single task replaces its kind and drops the suspended ones of it",
         [](Journal& j) {
             // S2 ends up suspended, S1 active, and U belongs to another kind. S3 stops S1, S2
             // vanishes without a note, and U stays where it was.
             Dispatch(Make<SubSingle<SKILL>>(j, "S2"));
             BlackboxManager::Deactivate(SKILL);
             Dispatch(Make<SubMultiple<SKILL>>(j, "S1"));
             Dispatch(Make<SubMultiple<UI>>(j, "U"));
             return Make<SubSingle<SKILL>>(j, "S3");
         },
         "S1.deactivate@0 S3.activate@0 S3.execute@0",
         "Current task: \nList of current active sub tasks: \nSub task type: SKILL\nTask: SubSingle \ncreator:S3\n"
         "Sub task type: UI\nTask: SubMultiple \ncreator:U\nList of current deactive sub tasks: \n"},
        {"a sub-multiple task appends",
         [](Journal& j) {
             Dispatch(Make<SubMultiple<UI>>(j, "A"));
             return Make<SubMultiple<UI>>(j, "B");
         },
         "B.activate@0 B.execute@0",
         "Current task: \nList of current active sub tasks: \nSub task type: UI\nTask: SubMultiple \ncreator:A\n"
         "Task: SubMultiple \ncreator:B\nList of current deactive sub tasks: \n"},
        {"a single-instance sub-multiple replaces only its exact class",
         [](Journal& j) {
             // Leaves X1 and Y1 active. X2 stops X1 and goes to the end of the list, behind Y1. Of
             // the earlier suspended pair only Y0 is still listed at the end, since X0 shares the
             // class of its successors.
             Dispatch(Make<SubMultipleSingleInstance<UI>>(j, "X0"));
             Dispatch(Make<OtherUI>(j, "Y0"));
             BlackboxManager::Deactivate(UI);
             Dispatch(Make<SubMultipleSingleInstance<UI>>(j, "X1"));
             Dispatch(Make<OtherUI>(j, "Y1"));
             return Make<SubMultipleSingleInstance<UI>>(j, "X2");
         },
         "X1.deactivate@0 X2.activate@0 X2.execute@0",
         "Current task: \nList of current active sub tasks: \nSub task type: UI\nTask: OtherUI \ncreator:Y1\n"
         "Task: SubMultipleSingleInstance \ncreator:X2\nList of current deactive sub tasks: \n"
         "Task: OtherUI \ncreator:Y0\n"},
        {"an instant task is filed nowhere",
         [](Journal& j) {
             Dispatch(Make<HoldTask>(j, "M1"));
             return Make<InstantTask>(j, "I");
         },
         "I.activate@0 I.execute@0",
         "Current task: HoldTask \ncreator:M1\nList of current active sub tasks: \nList of current deactive sub tasks: \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, so that no task of one row can show up in the state of the
        // next.
        ManagerFixture fixture;
        Journal journal;
        auto task = c.setup(journal);
        // Drops what the preparation wrote; without this, the first case would report M1's start
        // instead of nothing.
        journal.notes.clear();
        Dispatch(task);
        EXPECT_EQ(journal.Joined(), c.notes);
        EXPECT_EQ(BlackboxManager::LogTasks(), c.state);
    }
}

// What is tested: the observer of task runs. Actions: with one installed, dispatch a main task, a
// refused restricted task, a sub-task and an instant parent running a child; then put back the
// observer it replaced and dispatch again. Expected: each task that runs is seen once, just
// before it starts, in run order (a child inside its parent's run); the refused one is not seen;
// once replaced, the observer sees nothing more and the earlier one is back.
TEST(Dispatch, AnInstalledObserverSeesEachTaskThatRunsJustBeforeItStarts)
{
    using Cindral::Dungeon::Blackbox::TaskRunObserver;
    ManagerFixture fixture;
    Journal journal;
    int earlier = 0;
    TaskRunObserver::Install([&earlier](const Tasks::ITask&) { ++earlier; });
    auto seen = [&journal](const Tasks::ITask& task) {
        const auto* typed = dynamic_cast<const Tasks::Task*>(&task);
        journal.Note((typed ? typed->GetCreator() : std::string("?")) + ".seen");
    };
    // Install hands back the observer it displaces; keeping it is what allows it to be restored
    // below.
    TaskRunObserver::Observer replaced = TaskRunObserver::Install(seen);
    Dispatch(Make<HoldTask>(journal, "M"));
    Dispatch(std::make_shared<RestrictedTask>(journal, "R", false));
    Dispatch(Make<SubMultiple<UI>>(journal, "U"));
    auto parent = std::make_shared<ParentTask>(journal, "P", Make<InstantTask>(journal, "C"));
    parent->CreateBy("P");
    Dispatch(parent);
    EXPECT_EQ(journal.Joined(), "M.seen@0 M.activate@0 M.execute@0 U.seen@0 U.activate@0 U.execute@0 "
                                "P.seen@0 P.activate@0 P.execute@0 C.seen@0 C.activate@0 C.execute@0 P.ended@0");
    // Installing replaces the earlier observer and does not chain to it, so its count stays at 0
    // through all the runs above.
    EXPECT_EQ(earlier, 0);

    TaskRunObserver::Install(std::move(replaced));
    journal.notes.clear();
    Dispatch(Make<InstantTask>(journal, "I"));
    EXPECT_EQ(journal.Joined(), "I.activate@0 I.execute@0");
    EXPECT_EQ(earlier, 1);
    // The restored observer captures a local of this test by reference, so it must be removed
    // before the test returns.
    TaskRunObserver::Install(nullptr);
}

// Initialization takes a frame here: only T.initialize is noted at dispatch. The first tick
// finishes it, activates and executes the task and also gives it its first update, because
// updatables come after the routines within a frame.
TEST(Dispatch, StartInitializesToTheEndThenActivatesThenUpdatesEachFrameAndExecutes)
{
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<InitializableUpdatableTask>(journal, "T"));
    EXPECT_EQ(journal.Joined(), "T.initialize@0");
    fixture.Tick();
    EXPECT_EQ(journal.Joined(), "T.initialize@0 T.initialized@1 T.activate@1 T.execute@1 T.update@1");
    fixture.Tick();
    EXPECT_EQ(journal.notes.back(), "T.update@2");
    // A new main task takes it out of the per-frame set.
    Dispatch(Make<NoteTask>(journal, "M"));
    // Removes the notes of the switch to M, so that any note after the next tick would have to
    // come from a task that is still being updated.
    journal.notes.clear();
    fixture.Tick();
    EXPECT_TRUE(journal.notes.empty());
}

TEST(Dispatch, SuspendingAndResumingAKindKeepsItsOrderAndSwitchesEachTaskOnce)
{
    ManagerFixture fixture;
    Journal journal;
    for (const char* name : {"A", "B", "C"}) {
        Dispatch(Make<SubMultiple<UI>>(journal, name));
    }
    journal.notes.clear();
    BlackboxManager::Deactivate(UI);
    // Suspending empties the kind's list but keeps it, unlike a kind that never had a task, for
    // which the lookup gives null (checked at the end with CAMERA).
    ASSERT_NE(BlackboxManager::GetSubTasks(UI), nullptr);
    EXPECT_TRUE(BlackboxManager::GetSubTasks(UI)->empty());
    BlackboxManager::Activate(UI);
    EXPECT_EQ(journal.Joined(), "A.deactivate@0 B.deactivate@0 C.deactivate@0 A.activate@0 B.activate@0 C.activate@0");
    std::string order;
    for (const auto& task : *BlackboxManager::GetSubTasks(UI)) {
        // ToString ends with the creator's name, so its last character is the one-letter name
        // given to Make.
        order += task->ToString().back();
    }
    EXPECT_EQ(order, "ABC");

    // A kind without a list, or without suspended tasks, is left alone.
    journal.notes.clear();
    BlackboxManager::Deactivate(SUBTASK_TYPE::CAMERA);
    BlackboxManager::Activate(SUBTASK_TYPE::CAMERA);
    // UI has active tasks but no suspended ones by now, so a second Activate must not activate A,
    // B and C again.
    BlackboxManager::Activate(UI);
    EXPECT_TRUE(journal.notes.empty());
    EXPECT_EQ(BlackboxManager::GetSubTasks(SUBTASK_TYPE::CAMERA), nullptr);
}

TEST(Dispatch, ASubTaskThatDispatchesWhileItIsSuspendedCannotLoopTheWalk)
{
    // Its Deactivate starts another UI sub-task, which lands in the list being walked.
    class Spawner : public SubMultiple<UI> {
    public:
        using SubMultiple<UI>::SubMultiple;
        void Deactivate() override
        {
            SubMultiple<UI>::Deactivate();
            // Runs in the middle of the manager's walk over the UI tasks, so the new task is filed
            // while that walk is still under way.
            Dispatch(Make<SubMultiple<UI>>(*journal, "late"));
        }
    };
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<Spawner>(journal, "S"));
    BlackboxManager::Deactivate(UI);
    // The new task stays active and only the Spawner moves to the suspended list, one task in
    // each. Had the walk gone on to the newcomer, the counts would be 0 and 2.
    ASSERT_EQ(BlackboxManager::GetSubTasks(UI)->size(), 1u);
    EXPECT_EQ(BlackboxManager::GetDeactiveSubTasks().size(), 1u);
}

TEST(Dispatch, SubTaskLookupsByExactClassAndByKind)
{
    ManagerFixture fixture;
    Journal journal;
    auto derived = Make<DerivedUI>(journal, "D");
    Dispatch(derived);
    // The typeid lookup compares the exact class, so the base class finds nothing, while the
    // template form below accepts the derived task.
    EXPECT_EQ(BlackboxManager::GetSubTask(typeid(SubMultiple<UI>)), nullptr);
    EXPECT_EQ(BlackboxManager::GetSubTask(typeid(DerivedUI)), derived);
    EXPECT_EQ(BlackboxManager::GetSubTask<SubMultiple<UI>>(false), derived);

    BlackboxManager::Deactivate(UI);
    EXPECT_EQ(BlackboxManager::GetSubTask<SubMultiple<UI>>(false), nullptr);
    // With true the lookup also reaches suspended tasks; with false, as just above, the same task
    // is not found.
    EXPECT_EQ(BlackboxManager::GetSubTask<SubMultiple<UI>>(true), derived);
}

TEST(Dispatch, AStoppedParentStillResumesAfterTheSuccessorItDispatched)
{
    class Parent : public NoteTask {
    public:
        using NoteTask::NoteTask;
        using Task::Execute;
        Routine Execute() override
        {
            journal->Note(name + ".execute");
            // Dispatching a second main task from inside the first deactivates P while its routine
            // is waiting here. The routine is not dropped: it goes on once the successor has
            // executed, giving P.after as the last note.
            co_yield Task::Execute(Make<NoteTask>(*journal, "next"));
            journal->Note(name + ".after");
        }
    };
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<Parent>(journal, "P"));
    EXPECT_EQ(journal.Joined(), "P.activate@0 P.execute@0 P.deactivate@0 next.activate@0 next.execute@0 P.after@0");
    EXPECT_EQ(BlackboxManager::GetCurrentTask()->ToString(), "NoteTask \ncreator:next");
}

TEST(Dispatch, ATaskThatRestartsTheMissionOutlivesItsOwnRoutine)
{
    // Nothing but its own routine holds it once the stack is emptied; its members are used
    // after the call, which the sanitizers would catch on a freed task.
    class Restarter : public InstantTask {
    public:
        using InstantTask::InstantTask;
        using Task::Execute;
        Routine Execute() override
        {
            // The successor is activated and executed inside this call, so its notes come before
            // R.after.
            BlackboxManager::StartCleanTask(Make<NoteTask>(*journal, "next"));
            journal->Note(name + ".after");
            co_return;
        }
    };
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<Restarter>(journal, "R"));
    EXPECT_EQ(journal.Joined(), "R.activate@0 next.activate@0 next.execute@0 R.after@0");
    fixture.Tick();
    // After one more tick no finished routine may be left on the stack.
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
}

TEST(Dispatch, EachFrameRunsTimelineThenOnUpdateThenTheStackThenTheUpdatables)
{
    // Implementing ITaskUpdatable as well is what gives this sub-task a call in every frame.
    class Updatable : public SubMultiple<UI>, public Tasks::ITaskUpdatable {
    public:
        using SubMultiple<UI>::SubMultiple;
        void Update() override { journal->Note("update"); }
    };
    struct Holder {
        static Routine Loop(Journal& journal)
        {
            while (true) {
                journal.Note("routine");
                // Yielding null waits for the next frame; without it the loop would never give
                // control back.
                co_yield nullptr;
            }
        }
    };
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<Updatable>(journal, "U"));
    BlackboxManager::StartBlackboxRoutine(Holder::Loop(journal));
    // Also checks that listeners receive a positive frame time, since a zero delta would put a
    // different word into the journal.
    const int listener = BlackboxManager::AddUpdateListener([&](float delta) {
        journal.Note(delta > 0.0f ? "onupdate" : "onupdate-without-delta");
    });
    BlackboxManager::GetTimeline()->Append(
        std::make_shared<Cindral::Dungeon::Blackbox::Steps::StepCallback>([&] { journal.Note("timeline"); }),
        LAYER::DEFAULT, SUB_LAYER::DEFAULT);
    // The loop has already made its first pass when it was started, so its "routine" note at frame
    // 0 is dropped and one per source remains.
    journal.notes.clear();
    fixture.Tick();
    EXPECT_EQ(journal.Joined(), "timeline@1 onupdate@1 routine@1 update@1");
    // The listener holds a reference to the local journal and must not outlive it.
    BlackboxManager::RemoveUpdateListener(listener);
}

TEST(Dispatch, AStepAppendedInAFrameStartsInTheNextOne)
{
    class Appender : public NoteTask {
    public:
        using NoteTask::NoteTask;
        using Task::Execute;
        Routine Execute() override
        {
            // Puts the append into the first tick. The timeline has had its turn in that frame
            // before the routines run, so the step is first reached in tick 2.
            co_yield nullptr;
            // Copies the pointer so that the step's callback captures the journal itself and does
            // not depend on the task.
            Journal* j = journal;
            AppendStep(std::make_shared<Cindral::Dungeon::Blackbox::Steps::StepCallback>([j] { j->Note("step"); }));
            journal->Note("appended");
        }
    };
    ManagerFixture fixture;
    Journal journal;
    Dispatch(Make<Appender>(journal, "A"));
    fixture.Tick(2);
    EXPECT_EQ(journal.Joined(), "A.activate@0 appended@1 step@2");
}

TEST(Dispatch, SetCameraSwitchesOffTheOldCameraTaskAndLeavesTheNewOneOff)
{
    ManagerFixture fixture;
    auto* first = fixture.object->AddComponent<Brasswick::Camera::CameraContainer>();
    auto* second = fixture.object->AddComponent<Brasswick::Camera::CameraContainer>();
    BlackboxManager::SetCamera(first);
    // Kept so that the old task can still be examined after the manager has replaced it.
    auto old = BlackboxManager::GetCameraTask();
    BlackboxManager::ActiveCamera();
    // Switches off movement only: the camera task itself remains active.
    BlackboxManager::DeactiveMoveCamera();
    EXPECT_TRUE(old->IsActive());
    EXPECT_FALSE(old->IsActiveMove());

    BlackboxManager::SetCamera(second);
    EXPECT_FALSE(old->IsActive());
    ASSERT_NE(BlackboxManager::GetCameraTask(), nullptr);
    EXPECT_EQ(BlackboxManager::GetCameraTask()->GetCamera(), second);
    // A new camera task starts switched off, even though the one it replaced was active;
    // ActiveCamera has to be called again.
    EXPECT_FALSE(BlackboxManager::GetCameraTask()->IsActive());

    BlackboxManager::SetCamera(nullptr);
    EXPECT_EQ(BlackboxManager::GetCameraTask(), nullptr);
    // With no camera task set, both calls must simply return; there is no result to check, only
    // that the test gets past them.
    BlackboxManager::ActiveCamera();
    BlackboxManager::ActiveMoveCamera();
}

TEST(Dispatch, DestroyingTheManagerClearsEveryStaticAndForgetsTheCameraTask)
{
    // Declared outside the inner block so that it outlives the fixture and can show what the tasks
    // wrote during destruction.
    Journal journal;
    {
        ManagerFixture fixture;
        Dispatch(Make<HoldTask>(journal, "M"));
        Dispatch(Make<SubMultiple<UI>>(journal, "U"));
        BlackboxManager::SetCamera(fixture.object->AddComponent<Brasswick::Camera::CameraContainer>());
        journal.notes.clear();
    }
    // From here on the getters are called with no manager alive: single objects must read as null
    // and the active list as empty.
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), nullptr);
    EXPECT_TRUE(BlackboxManager::GetActiveSubTasks().empty());
    EXPECT_EQ(BlackboxManager::GetCameraTask(), nullptr);
    EXPECT_EQ(BlackboxManager::GetTimeline(), nullptr);
    EXPECT_EQ(BlackboxManager::GetRoutine(), nullptr);
    EXPECT_EQ(BlackboxManager::GetMb(), nullptr);
    // Nothing is switched off on the way out: the input wiring is already gone.
    EXPECT_TRUE(journal.notes.empty());
}

} // namespace BlackboxTests
