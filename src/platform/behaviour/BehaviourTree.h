#pragma once

#include "platform/behaviour/BehaviourTreeSettings.h"
#include "platform/behaviour/TaskStatus.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brasswick::Engine {

class ExternalBehaviour;
class FieldReader;

// Runs one behaviour-tree instance on its scene object: one tick per frame while a run is
// under way and the component is active and enabled.
//
// Where the tick sits: in LateUpdate, so after every component's Update (the task manager
// steps the task engine's routine stack there) and after the frame's routines. A node
// therefore sees, in the same frame, a task that finished in the task manager's update.
//
// With start when enabled, the first run begins in the component's Start (its first frame),
// later ones whenever it is enabled again.
//
// A run ends when the root node answers Success or Failure (an empty tree ends at once with
// Failure): the end event goes out with that status, then either the run starts again at the
// next tick (restart when complete) or the component disables itself, so enabling it again
// (or EnableBehaviour) starts a new run. An instance belongs to one component at a time.
class BehaviourTree : public Component {
public:
    using EndHandler = std::function<void(BehaviourTree& tree, TaskStatus status)>;
    using HandlerId = int;

    BehaviourTree();
    ~BehaviourTree() override;

    // The settings from a template: "startWhenEnabled", "pauseWhenDisabled",
    // "restartWhenComplete", "resetValuesOnRestart", "logTaskChanges".
    void LoadFields(const FieldReader& fields) override;

    BehaviourTreeSettings& Settings() { return settings; }
    const BehaviourTreeSettings& Settings() const { return settings; }

    // Takes the instance (null clears it). A run under way stops, without an end event, and a
    // new one starts on the new instance.
    void SetExternalBehaviour(std::shared_ptr<ExternalBehaviour> behaviour);
    ExternalBehaviour* GetExternalBehaviour() const { return behaviour.get(); }
    // Puts the instance's variables back at the file's values.
    void Initialize();

    // Enables the component; resumes a paused run, or starts a new one when none is under way.
    // This is the call that starts a unit's turn: it works whatever state the component is in.
    void EnableBehaviour();
    // Pauses the run, or stops it (running nodes get their end callback, no end event).
    void DisableBehaviour(bool pause = false);

    bool IsRunning() const { return running; }
    bool IsPaused() const { return paused; }
    // Running during a run; afterwards the last run's result; Inactive before any.
    TaskStatus Status() const { return status; }

    HandlerId SubscribeEnd(EndHandler handler);
    void UnsubscribeEnd(HandlerId id);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartRun();
    void StopRun();
    void Tick();
    void Finish(TaskStatus result);

    BehaviourTreeSettings settings;
    std::shared_ptr<ExternalBehaviour> behaviour;
    std::vector<std::pair<HandlerId, EndHandler>> endHandlers;
    HandlerId nextHandlerId = 1;
    TaskStatus status = TaskStatus::Inactive;
    bool running = false;
    bool paused = false;
    bool hasRun = false;
    bool componentStarted = false;
};

} // namespace Brasswick::Engine
