#pragma once

#include "blackbox/ITaskSub.h"
#include "blackbox/TaskConfig.h"
#include "framework/input/IInputTickable.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class IRoutine;
}
namespace Brasswick::Camera {
class CameraContainer;
}
namespace Cindral::Dungeon::Battle::Tasks {
class TaskCameraControl;
}

namespace Cindral::Dungeon::Blackbox {

class IBlackboxMissionHooks;
namespace Tasks {
class ITask;
class ITaskUpdatable;
} // namespace Tasks
namespace Timelines {
class Timeline;
}
class BlackboxRoutine;

// The mission's task manager: a component on one object of the mission scene whose state and
// operations are all static (one manager while a mission scene is loaded). It owns the
// timeline and the routine stack, dispatches tasks as main task, sub-task by kind or instant
// task, and steps everything once per frame: timeline, OnUpdate, routine stack, updatables.
class BlackboxManager : public Brasswick::Engine::Component, public Brasswick::Input::IInputTickable {
public:
    using SubTaskList = std::vector<std::shared_ptr<Tasks::ITaskSub>>;
    using SubTaskMap = std::map<Tasks::TaskConfig::SUBTASK_TYPE, SubTaskList>;
    using UpdateListener = Brasswick::Input::IInputTickable::UpdateListener;

    static constexpr const char* CLEAN_TASK_LABEL = "StartCleanTask";

    BlackboxManager();
    ~BlackboxManager() override;

    // The dispatch routine of the task; run it by yielding it or handing it to the stack.
    static Brasswick::Engine::Routine Execute(std::shared_ptr<Tasks::ITask> task);
    // Pushes the routine on the stack and runs the stack at once, in the caller's frame.
    static void StartBlackboxRoutine(std::shared_ptr<Brasswick::Engine::IRoutine> routine);
    static void StartBlackboxRoutine(Brasswick::Engine::Routine routine);
    // Empties the stack, then starts the task's dispatch on it. A routine that calls this and
    // then ends removes the top of the new stack when it finishes: end right after the call.
    static void StartCleanTask(std::shared_ptr<Tasks::ITask> task);
    static void ClearBlackboxRoutine();
    static std::string LogBlackboxRoutine();

    static std::shared_ptr<Tasks::ITask> GetCurrentTask() { return currentTask; }
    // The kind's active list, or null when the kind has none.
    static const SubTaskList* GetSubTasks(Tasks::TaskConfig::SUBTASK_TYPE type);
    // The first active sub-task (kinds in ascending value, each list in order) of exactly
    // that class.
    static std::shared_ptr<Tasks::ITaskSub> GetSubTask(const std::type_info& type);
    // The first active sub-task that is a T (subclasses count); then, when asked, the first
    // suspended one.
    template <class T>
    static std::shared_ptr<T> GetSubTask(bool searchInDeactivated)
    {
        for (const auto& [kind, list] : currentActiveSubTasks) {
            for (const std::shared_ptr<Tasks::ITaskSub>& task : list) {
                if (auto typed = std::dynamic_pointer_cast<T>(task)) {
                    return typed;
                }
            }
        }
        if (searchInDeactivated) {
            for (const std::shared_ptr<Tasks::ITaskSub>& task : currentDeactiveSubTasks) {
                if (auto typed = std::dynamic_pointer_cast<T>(task)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    static const SubTaskMap& GetActiveSubTasks() { return currentActiveSubTasks; }
    static const SubTaskList& GetDeactiveSubTasks() { return currentDeactiveSubTasks; }

    // Suspend and resume every sub-task of a kind.
    static void Deactivate(Tasks::TaskConfig::SUBTASK_TYPE type);
    static void Activate(Tasks::TaskConfig::SUBTASK_TYPE type);

    // Deactivates the old camera task; the new one (none for a null camera) is left inactive.
    static void SetCamera(Brasswick::Camera::CameraContainer* camera);
    static std::shared_ptr<Battle::Tasks::TaskCameraControl> GetCameraTask() { return cameraTask; }
    // Tests and tools that run without a mission's set-up.
    static void SetCameraTask(std::shared_ptr<Battle::Tasks::TaskCameraControl> task) { cameraTask = std::move(task); }
    static void ActiveCamera();
    static void DeactiveCamera();
    static void ActiveMoveCamera();
    static void DeactiveMoveCamera();

    static std::string LogTasks();

    // The mission around the engine (input, first task, camera task, sounds, console), installed
    // by the game at start-up; without one the manager runs tasks and steps alone.
    static void SetMissionHooks(std::shared_ptr<IBlackboxMissionHooks> hooks);
    static IBlackboxMissionHooks* GetMissionHooks() { return missionHooks.get(); }

    static BlackboxManager* GetMb() { return mb; }
    static Timelines::Timeline* GetTimeline() { return timeline.get(); }
    static BlackboxRoutine* GetRoutine() { return routine.get(); }

    // OnUpdate: raised each frame with the delta, after the timeline and before the stack.
    static int AddUpdateListener(UpdateListener listener);
    static void RemoveUpdateListener(int id);
    // The input manager's ticking source.
    int AddOnUpdate(UpdateListener listener) override { return AddUpdateListener(std::move(listener)); }
    void RemoveOnUpdate(int id) override { RemoveUpdateListener(id); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Brasswick::Engine::Routine ExecuteSubMultiple(std::shared_ptr<Tasks::ITaskSub> task);
    static Brasswick::Engine::Routine ExecuteSubSingle(std::shared_ptr<Tasks::ITaskSub> task);
    static Brasswick::Engine::Routine Start(std::shared_ptr<Tasks::ITask> task);
    static void Stop(const std::shared_ptr<Tasks::ITask>& task);
    static void AddUpdatable(const std::shared_ptr<Tasks::ITask>& task);
    static void RemoveUpdatable(const Tasks::ITask* task);
    // The start sequence: configuration scenes, then the exploration's first task.
    Brasswick::Engine::Routine StartSequence();
    static void ClearDispatchState();

    static BlackboxManager* mb;
    static std::shared_ptr<IBlackboxMissionHooks> missionHooks;
    static std::unique_ptr<Timelines::Timeline> timeline;
    static std::unique_ptr<BlackboxRoutine> routine;
    static std::vector<std::pair<int, UpdateListener>> OnUpdate;
    static int nextListenerId;
    static std::shared_ptr<Tasks::ITask> currentTask;
    static std::shared_ptr<Battle::Tasks::TaskCameraControl> cameraTask;
    static SubTaskMap currentActiveSubTasks;
    static SubTaskList currentDeactiveSubTasks;
    // The per-frame set, in the order tasks joined it.
    static std::vector<std::shared_ptr<Tasks::ITaskUpdatable>> currentUpdataleTasks;
};

} // namespace Cindral::Dungeon::Blackbox
