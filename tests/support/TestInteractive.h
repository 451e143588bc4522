#pragma once

// An interactive, awakable map object with every answer settable and phase tasks that record
// their runs, standing in for the object kinds in the tests of the tasks that reach them. Each
// phase task notes "<phase> <object> execution <count>" (through StandInCalls, so the order
// against the other stand-ins reads from one list) and queues a StepWait of `stepSeconds` on its
// lane, so where its steps went can be read from the timeline.

#include "blackbox/StandInCalls.h"
#include "blackbox/StepWait.h"
#include "data/AttributeModifierContainer.h"
#include "data/EquipmentContainer.h"
#include "data/SkillContainer.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeAttachment.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/TaskINodeAwakable.h"
#include "tasks/interactive/TaskINodeInteractive.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TestInteractive;

// One phase of the test kind; `phase` names it in the notes.
class TestInteractivePhaseTask : public Cindral::Dungeon::Interactive::Tasks::TaskINodeInteractive<TestInteractive> {
public:
    explicit TestInteractivePhaseTask(std::string phase) : phase(std::move(phase)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    std::string phase;
};

class TestInteractiveAwakeTask : public Cindral::Dungeon::Interactive::Tasks::TaskINodeAwakable<TestInteractive> {
public:
    explicit TestInteractiveAwakeTask(std::string phase) : phase(std::move(phase)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    std::string phase;
};

class TestInteractive : public Cindral::Dungeon::Entities::NodeAttachment,
                        public virtual Cindral::Dungeon::Entities::INodeInteractive,
                        public virtual Cindral::Dungeon::Entities::INodeAwakable {
public:
    using ITaskINodeInteractive = Cindral::Dungeon::Blackbox::Tasks::ITaskINodeInteractive;
    using ITaskINodeAwakable = Cindral::Dungeon::Blackbox::Tasks::ITaskINodeAwakable;

    // The answers.
    bool awake = true;
    bool disable = false;
    int maxExecution = -1;
    int currentExecution = 0;
    std::function<bool(Cindral::Dungeon::Entities::INodeInteractive*)> canExecute;
    std::optional<float> cameraRotation;
    bool centerOnNode = false;
    bool simultaneous = false;
    bool needEnableOnFirstExecution = false;
    glm::vec3 position{0.0f};
    glm::vec3 centre{0.0f};
    // The automatic-execution settings and marks; by default it takes part in no rule. A kind
    // that ignores the room-entry mark (as platforms do) keeps it false whatever is set.
    bool autoExecuteWhenAwakeGaugeIncreased = false;
    bool hasAutoExecuteWhenAwakeGaugeIncreased = false;
    bool autoExecuteWhenEnterRoom = false;
    bool hasAutoExecuteWhenEnterRoom = false;
    bool ignoresEnterRoomMark = false;
    int nbFullTurnSinceAwake = 0;
    int autoExecuteEveryXTurn = -1;
    std::vector<int> autoExecuteAtTurns;
    // Which phases the kind has a task for.
    bool hasInitialize = true;
    bool hasPostScan = true;
    bool hasExecute = true;
    bool hasEnable = true;
    bool hasDisable = true;
    bool hasActivate = true;
    bool hasDeactivate = true;
    // The seconds of the step each phase task queues.
    float stepSeconds = 0.2f;
    // Run by every phase task after its note, with the phase's name (a test reading the state the
    // task sees, or an execution acting on other objects).
    std::function<void(const std::string&)> onPhase;

    std::string Name() const { return Cindral::Config::NodeName::Of(const_cast<TestInteractive*>(this)); }

    bool IsActive() const override { return !disable && awake; }
    bool GetDisable() const override { return disable; }
    void SetDisable(bool value) override { disable = value; }
    std::shared_ptr<ITaskINodeInteractive> GetTaskInitialize() override { return Phase(hasInitialize, "Initialize"); }
    std::shared_ptr<ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return Phase(hasPostScan, "PostScan"); }
    std::shared_ptr<ITaskINodeInteractive> GetTaskExecute() override { return Phase(hasExecute, "Execute"); }
    std::shared_ptr<ITaskINodeInteractive> GetTaskEnable() override { return Phase(hasEnable, "Enable"); }
    std::shared_ptr<ITaskINodeInteractive> GetTaskDisable() override { return Phase(hasDisable, "Disable"); }
    std::function<bool(Cindral::Dungeon::Entities::INodeInteractive*)> CanExecute() const override { return canExecute; }
    bool CanDisable() const override { return true; }
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return autoExecuteWhenAwakeGaugeIncreased; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return hasAutoExecuteWhenAwakeGaugeIncreased; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override { hasAutoExecuteWhenAwakeGaugeIncreased = value; }
    bool AutoExecuteWhenEnterRoom() const override { return autoExecuteWhenEnterRoom; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return hasAutoExecuteWhenEnterRoom; }
    void SetHasAutoExecuteWhenEnterRoom(bool value) override
    {
        if (!ignoresEnterRoomMark) hasAutoExecuteWhenEnterRoom = value;
    }
    int GetNbFullTurnSinceAwake() const override { return nbFullTurnSinceAwake; }
    void SetNbFullTurnSinceAwake(int value) override { nbFullTurnSinceAwake = value; }
    int GetAutoExecuteEveryXTurn() const override { return autoExecuteEveryXTurn; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return autoExecuteAtTurns; }
    int GetMaxExecution() const override { return maxExecution; }
    int GetCurrentExecution() const override { return currentExecution; }
    void IncreaseCurrentExecution() override { ++currentExecution; }
    std::optional<float> GetCameraRotation() const override { return cameraRotation; }
    bool CenterOnNodeWhenExecuted() const override { return centerOnNode; }
    bool CanBeTriggeredSimultaneously() const override { return simultaneous; }
    bool NeedEnableOnFirstExecution() const override { return needEnableOnFirstExecution; }

    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override { awake = value; }
    Cindral::Dungeon::Exploration::AWAKE_LEVEL GetAwakeLevel() const override
    {
        return Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0;
    }
    std::shared_ptr<ITaskINodeAwakable> GetTaskActivate() override
    {
        return hasActivate ? std::make_shared<TestInteractiveAwakeTask>("Activate") : nullptr;
    }
    std::shared_ptr<ITaskINodeAwakable> GetTaskDeactivate() override
    {
        return hasDeactivate ? std::make_shared<TestInteractiveAwakeTask>("Deactivate") : nullptr;
    }

    glm::vec3 GetPosition() const override { return position; }
    glm::vec3 GetCenterPosition() const override { return centre; }

    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Cindral::Dungeon::Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Entities::Player> GetPlayer() const override { return nullptr; }

private:
    std::shared_ptr<ITaskINodeInteractive> Phase(bool has, const char* phase)
    {
        return has ? std::make_shared<TestInteractivePhaseTask>(phase) : nullptr;
    }
};

inline Brasswick::Engine::Routine TestInteractivePhaseTask::Execute()
{
    if (!nodeInteractive) {
        Cindral::Dungeon::Blackbox::StandInCalls::Note(phase + " without object");
        co_return;
    }
    Cindral::Dungeon::Blackbox::StandInCalls::Note(phase + " " + nodeInteractive->Name() + " execution " +
                                                  std::to_string(nodeInteractive->currentExecution));
    AppendStep(std::make_shared<Cindral::Dungeon::Blackbox::Steps::StepWait>(nodeInteractive->stepSeconds));
    if (nodeInteractive->onPhase) nodeInteractive->onPhase(phase);
}

inline Brasswick::Engine::Routine TestInteractiveAwakeTask::Execute()
{
    if (!nodeAwakable) {
        Cindral::Dungeon::Blackbox::StandInCalls::Note(phase + " without object");
        co_return;
    }
    Cindral::Dungeon::Blackbox::StandInCalls::Note(phase + " " + nodeAwakable->Name() + " awake " +
                                                  (nodeAwakable->awake ? "true" : "false"));
    AppendStep(std::make_shared<Cindral::Dungeon::Blackbox::Steps::StepWait>(nodeAwakable->stepSeconds));
    if (nodeAwakable->onPhase) nodeAwakable->onPhase(phase);
}
