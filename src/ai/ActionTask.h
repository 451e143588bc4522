#pragma once

#include "platform/behaviour/ActionNode.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}

namespace Cindral::Dungeon::AI {

// Base of the AI's action nodes that run a game task. The update that starts the task answers
// Running; the node answers Success only once its routine has ended and the whole timeline has
// played out, so the AI goes at the pace of the presentation. Failure comes only from the
// pre-checks, before anything is started.
class ActionTask : public Brasswick::Engine::ActionNode {
public:
    ActionTask();
    ~ActionTask() override;

    // Sets taskStarted and hands the completion routine of `task` to the task manager's stack,
    // which steps it at once: the task has begun before this returns.
    void ExecuteTask(Brasswick::Engine::Routine task);
    // The completion routine: clears taskCompleted, runs `task` to its end, waits until no lane
    // of the timeline holds a step, then sets taskCompleted. It reaches this node through a
    // handle only, so a node destroyed meanwhile is left alone.
    Brasswick::Engine::Routine Execute(Brasswick::Engine::Routine task);
    // Inactive before the task started, Running until it completed, then Success.
    Brasswick::Engine::TaskStatus CheckTask() const;

    bool TaskStarted() const { return taskStarted; }
    bool TaskCompleted() const { return taskCompleted; }

protected:
    void OnStart() override;
    // Started: Success once completed, else Running. Otherwise the pre-checks, then the task.
    Brasswick::Engine::TaskStatus OnUpdate() override;

    // The action's pre-checks: true when one fails.
    virtual bool IsFailure() { return false; }
    // The action's routine: builds its game task and runs it.
    virtual Brasswick::Engine::Routine Task();

    // For a routine that must mark its node completed itself (the end turn, which drops the
    // completion routine with the stack): the node's handle, and the marking through it, which
    // does nothing once the node is gone.
    std::weak_ptr<ActionTask*> GetHandle() const { return self; }
    static void Complete(const std::weak_ptr<ActionTask*>& node);

    // An action's usual routine: the task, created by `creator` (the node's name), run through the
    // task manager's dispatch to its end; nothing for no task.
    static Brasswick::Engine::Routine RunTask(std::shared_ptr<Blackbox::Tasks::ITask> task, std::string creator);

    bool taskStarted = false;
    bool taskCompleted = false;

private:
    static Brasswick::Engine::Routine Completion(std::weak_ptr<ActionTask*> node, Brasswick::Engine::Routine task);

    // Reads empty once the node is gone; the completion routine holds it weakly.
    std::shared_ptr<ActionTask*> self;
};

} // namespace Cindral::Dungeon::AI
