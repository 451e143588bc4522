// Executing one interactive object: its enable task first when its kind asks for one and it has
// never executed, the execution counted before its kind's task runs, and the battle camera's
// centring, turning and trailing wait around that task as the kind asks, none of them when the
// caller switches the camera off. A kind without an execute task is logged and skipped.

#include "InteractiveTaskFixture.h"

#include "support/LogCapture.h"

#include "blackbox/StepCameraCenter.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace InteractiveTaskTests {
namespace {

using Interactive::Tasks::TaskINodeInteractiveExecute;

using InteractiveExecuteTest = InteractiveTaskFixture;

// Each row runs the execution on a fresh object and checks two records: the notes the kind's tasks
// leave, and the steps queued on the lane. The number in a note is the execution count when that
// phase ran, so "Enable Pylon execution 0" before "Execute Pylon execution 1" shows that the count
// rises between the two.
TEST_F(InteractiveExecuteTest, TheExecutionRunsItsStepsInTheGivenOrder)
{
    struct Case {
        const char* name;
        bool needEnable;
        int executedBefore;
        bool centre;
        std::optional<float> rotation;
        bool disableCamera;
        std::vector<std::string> phases;
        std::vector<std::string> steps;
    };
    // The object's centre is (2, 1, 3); each phase task of the kind queues "StepWait 0.2".
    const std::string centre = "StepCameraCenter (2, 1, 3) tolerance 0 speed 10";
    // Traced for "centre and turn": the centring step, the turn over 1.5 s, a wait of the same 1.5
    // s, the kind's own 0.2 s, then the trailing 0.25 s. That last wait belongs to the centring:
    // the row that only turns ends with the kind's 0.2 s.
    const std::vector<Case> cases{
        {"first execution with its enable task", true, 0, true, std::nullopt, false,
         {"Enable Pylon execution 0", "Execute Pylon execution 1"},
         {"StepWait 0.2", centre, "StepWait 0.2", "StepWait 0.25"}},
        {"later execution without it", true, 1, true, std::nullopt, false, {"Execute Pylon execution 2"},
         {centre, "StepWait 0.2", "StepWait 0.25"}},
        {"a kind that needs no enabling", false, 0, true, std::nullopt, false, {"Execute Pylon execution 1"},
         {centre, "StepWait 0.2", "StepWait 0.25"}},
        {"a turn before its task", false, 0, false, 90.0f, false, {"Execute Pylon execution 1"},
         {"StepCameraRotateYTo 90 over 1.5", "StepWait 1.5", "StepWait 0.2"}},
        {"centre and turn", false, 0, true, 90.0f, false, {"Execute Pylon execution 1"},
         {centre, "StepCameraRotateYTo 90 over 1.5", "StepWait 1.5", "StepWait 0.2", "StepWait 0.25"}},
        {"camera switched off", true, 0, true, 90.0f, true, {"Enable Pylon execution 0", "Execute Pylon execution 1"},
         {"StepWait 0.2", "StepWait 0.2"}},
        {"no camera asked for", false, 0, false, std::nullopt, false, {"Execute Pylon execution 1"}, {"StepWait 0.2"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Notes and recorded steps pile up across runs, so without both clears a row would be
        // compared with the entries of earlier rows as well.
        StandInCalls::Clear();
        lanes.Clear();
        TestInteractive* object = Object("Pylon", glm::vec3(2.0f, 0.0f, 3.0f));
        object->needEnableOnFirstExecution = row.needEnable;
        object->currentExecution = row.executedBefore;
        object->centerOnNode = row.centre;
        object->cameraRotation = row.rotation;
        // The fixture hands out objects switched on; starting switched off makes the effect of the
        // enable task visible in the check below.
        object->disable = true;

        ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveExecute>(object, row.disableCamera)));
        EXPECT_EQ(Phases(), row.phases);
        EXPECT_EQ(lanes.Texts(LAYER::DEFAULT), row.steps);
        // The step texts above cover the default lane only; an equal total over the lanes shows
        // that no step went to another one.
        EXPECT_EQ(lanes.All().size(), row.steps.size()) << "every step on the task's own lane";
        EXPECT_EQ(object->currentExecution, row.executedBefore + 1);
        // The second row also asks for enabling but has executed once before, so its object stays
        // disabled.
        EXPECT_EQ(object->disable, !(row.needEnable && row.executedBefore == 0)) << "only the enable task switches it on";
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepCameraRotateYTo>()) {
            EXPECT_TRUE(entry.instant) << "the turn goes on while the timeline moves on";
        }
        // In rows without centring this loop has nothing to check; the step list above already
        // proves the centring step absent there.
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepCameraCenter>()) {
            EXPECT_EQ(entry.As<Blackbox::Steps::StepCameraCenter>()->GetCamera(), Battle::BattleManager::ContainerCamera());
        }
        Brasswick::Engine::GameObject::DestroyImmediate(object->GetGameObject());
    }
}

// A lane set on the execution before it runs must also reach the task of the kind, or that task's
// wait would land on the default lane.
TEST_F(InteractiveExecuteTest, TheKindsTaskStepsFollowTheExecutionsLane)
{
    TestInteractive* object = Object("Turret");
    object->centerOnNode = true;
    auto task = std::make_shared<TaskINodeInteractiveExecute>(object, false);
    task->SetStepLayer(LAYER::INTERACTIVE_2);
    ASSERT_TRUE(Run(task));
    // The three are the centring, the kind's 0.2 s wait and the trailing 0.25 s wait.
    EXPECT_EQ(lanes.Texts(LAYER::INTERACTIVE_2).size(), 3u);
    EXPECT_TRUE(lanes.Texts(LAYER::DEFAULT).empty());
}

TEST_F(InteractiveExecuteTest, AKindWithoutAnExecuteTaskIsLoggedAndTheRestRuns)
{
    // The capture has to exist before the run to see the error logged during it.
    LogCapture log;
    TestInteractive* object = Object("Sarcophagus", glm::vec3(2.0f, 0.0f, 3.0f));
    object->hasExecute = false;
    object->centerOnNode = true;
    ASSERT_TRUE(Run(std::make_shared<TaskINodeInteractiveExecute>(object, false)));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Sarcophagus", "TestInteractive", "no execute task"}), 1);
    // The execution counts even though the kind had no task to run.
    EXPECT_EQ(object->currentExecution, 1);
    // Only the kind's 0.2 s wait is missing; the camera steps around it stay.
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT),
              (std::vector<std::string>{"StepCameraCenter (2, 1, 3) tolerance 0 speed 10", "StepWait 0.25"}));
    EXPECT_TRUE(Phases().empty());
}

} // namespace
} // namespace InteractiveTaskTests
