#pragma once

#include "support/BattleActionFixture.h"
#include "support/TestInteractive.h"

#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "entities/AreaTriggerGroundTrap.h"
#include "entities/Node.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepAreaTriggerGroundTrapActivate.h"
#include "timelines/StepAreaTriggerGroundTrapDeactivate.h"
#include "support/TaskRunNotes.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace InteractiveTaskTests {

using namespace BattleActionTests;

// The action tests' battle (its camera rig shown) with test-kind objects made on demand, tasks run
// on the task manager with their steps read per lane, and the phase notes of the test kind, the
// stand-in dialogue and the ground-trap steps read in one list.
class InteractiveTaskFixture : public BattleActionFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.Describe<Blackbox::Steps::StepCameraRotateYTo>([](const Blackbox::Steps::StepCameraRotateYTo& step) {
            return LaneReader::Number(step.GetAngle()) + " over " + LaneReader::Number(step.GetDuration());
        });
        // The ground trap steps: the trap's object.
        lanes.Describe<Timelines::StepAreaTriggerGroundTrapActivate>(
            [](const Timelines::StepAreaTriggerGroundTrapActivate& step) { return TrapName(step); });
        lanes.Describe<Timelines::StepAreaTriggerGroundTrapDeactivate>(
            [](const Timelines::StepAreaTriggerGroundTrapDeactivate& step) { return TrapName(step); });
        StandInCalls::Clear();
    }

    // A test-kind object on its own scene object (with the grid component that names it), awake
    // and switched on, standing at `position` with its centre 1 above.
    TestInteractive* Object(const std::string& name, glm::vec3 position = glm::vec3(0.0f))
    {
        auto* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        auto* interactive = object->AddComponent<TestInteractive>();
        interactive->position = position;
        interactive->centre = position + glm::vec3(0.0f, 1.0f, 0.0f);
        return interactive;
    }

    // Runs the task to its end, then plays the timeline out; false when it did not end.
    bool Run(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 900)
    {
        const bool done = lanes.Run(*app, std::move(task), frames);
        for (int frame = 0; frame < 900 && !TimelineEmpty(); ++frame) lanes.Tick(*app);
        EXPECT_TRUE(TimelineEmpty());
        return done;
    }

    static bool TimelineEmpty()
    {
        for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                if (!subLayer->GetSteps().empty()) return false;
            }
        }
        return true;
    }
    static int StepsQueued()
    {
        int count = 0;
        for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) count += static_cast<int>(subLayer->GetSteps().size());
        }
        return count;
    }

    // The phase notes of the test kind, the dialogue stand-in and the ground-trap steps, in order.
    static std::string TrapName(const Timelines::StepAreaTriggerGroundTrap& step)
    {
        const Entities::AreaTriggerGroundTrap* trap = step.GetTrap();
        return trap && trap->GetGameObject() ? trap->GetGameObject()->Name() : std::string("none");
    }
    static std::vector<std::string> Phases()
    {
        return StandInNotes::Notes({"Initialize ", "PostScan ", "Execute ", "Enable ", "Disable ", "Activate ",
                                    "Deactivate ", "TaskBattleDialogUnitStart"});
    }
};

} // namespace InteractiveTaskTests
