/*
 * Dispatches the tasks of a mission and drives them frame by frame. Execute sorts a task by the
 * interfaces it implements: a main task replaces what is running, sub-tasks join or replace others
 * of their kind, and instant tasks run beside them. Start initialises, activates and runs a task,
 * and Stop deactivates it. The state is static and shared between the static calls and the
 * component's Awake, Update and OnDestroy, so routines can be started only once Awake has built
 * the runner.
 */
#include "blackbox/BlackboxManager.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/IBlackboxMissionHooks.h"
#include "blackbox/ITask.h"
#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskInitializable.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/ITaskRestricted.h"
#include "blackbox/ITaskSingleInstance.h"
#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/ITaskSubSingle.h"
#include "blackbox/ITaskUpdatable.h"
#include "blackbox/TaskRunObserver.h"
#include "blackbox/Timeline.h"
#include "config/AssetBundleHelper.h"
#include "config/SceneConfig.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfig.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/input/InputManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/routines/IRoutine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Blackbox {

using Brasswick::Engine::IRoutine;
using Brasswick::Engine::Log;
using Brasswick::Engine::Routine;
using Brasswick::Engine::Time;
using Tasks::ITask;
using Tasks::ITaskSub;
using Tasks::ITaskUpdatable;
using Tasks::TaskConfig;

// The manager that woke last. The destructor and OnDestroy reset it only while it still points to
// their own object, so an older manager going away does not unset a newer one.
BlackboxManager* BlackboxManager::mb = nullptr;
std::unique_ptr<Timelines::Timeline> BlackboxManager::timeline;
std::unique_ptr<BlackboxRoutine> BlackboxManager::routine;
std::vector<std::pair<int, BlackboxManager::UpdateListener>> BlackboxManager::OnUpdate;
// Not reset when the listeners are cleared, so an id from an earlier mission cannot remove a later
// listener.
int BlackboxManager::nextListenerId = 1;
std::shared_ptr<ITask> BlackboxManager::currentTask;
std::shared_ptr<Battle::Tasks::TaskCameraControl> BlackboxManager::cameraTask;
std::shared_ptr<IBlackboxMissionHooks> BlackboxManager::missionHooks;
// Deactivate and Activate move sub-tasks between this map and the flat list below, where the kind
// is asked of the task itself.
BlackboxManager::SubTaskMap BlackboxManager::currentActiveSubTasks;
BlackboxManager::SubTaskList BlackboxManager::currentDeactiveSubTasks;
std::vector<std::shared_ptr<ITaskUpdatable>> BlackboxManager::currentUpdataleTasks;

namespace {

bool Contains(const BlackboxManager::SubTaskList& list, const ITaskSub* task)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::shared_ptr<ITaskSub>& held) { return held.get() == task; });
}

// Removes the first entry that is this very object; a second entry for it would stay.
void EraseOne(BlackboxManager::SubTaskList& list, const ITaskSub* task)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const std::shared_ptr<ITaskSub>& held) { return held.get() == task; });
    if (found != list.end()) {
        list.erase(found);
    }
}

// The routine a task hands over, kept alive with the task: its body runs on the task object
// even when everything else drops the task while it runs (StartCleanTask).
Routine Owned(Routine routine, const std::shared_ptr<ITask>& task)
{
    routine.SetOwner(task);
    return routine;
}

} // namespace

BlackboxManager::BlackboxManager() = default;

BlackboxManager::~BlackboxManager()
{
    if (mb == this) {
        mb = nullptr;
    }
}

// The interface tests run in a fixed order, so a task with several of them is treated as the first
// that matches: multiple, single, instant, then main. The pointer is taken by value so that the
// coroutine keeps the task alive while it is suspended.
Routine BlackboxManager::Execute(std::shared_ptr<ITask> task)
{
    if (!task) {
        Log::Warning("[BlackboxManager] a null task was executed; ignored");
        co_return;
    }
    // Asked before the observer is told or anything is stopped, so a refused main task leaves the
    // running ones alone.
    if (auto* restricted = dynamic_cast<Tasks::ITaskRestricted*>(task.get())) {
        if (!restricted->CanExecute()) {
            co_return;
        }
    }
    TaskRunObserver::Dispatched(*task);
    if (dynamic_cast<Tasks::ITaskSubMultiple*>(task.get())) {
        co_yield ExecuteSubMultiple(std::dynamic_pointer_cast<ITaskSub>(task));
        co_return;
    }
    if (dynamic_cast<Tasks::ITaskSubSingle*>(task.get())) {
        co_yield ExecuteSubSingle(std::dynamic_pointer_cast<ITaskSub>(task));
        co_return;
    }
    if (dynamic_cast<Tasks::ITaskInstant*>(task.get())) {
        // Goes straight to Start, leaving the current task and the sub-task lists as they are.
        co_yield Start(task);
        co_return;
    }
    // A main task ends everything: the old main task and every sub-task, active or suspended.
    Stop(currentTask);
    // A copy, because a Deactivate called through Stop may change the map during the walk.
    const SubTaskMap active = currentActiveSubTasks;
    for (const auto& [kind, list] : active) {
        for (const std::shared_ptr<ITaskSub>& sub : list) {
            Stop(sub);
        }
    }
    // Suspended sub-tasks had their Deactivate when they were suspended, so they are dropped
    // without another. Clearing before Start keeps whatever the new task adds.
    ClearDispatchState();
    // Recorded before Start, so code run while the task initialises already sees it as the current
    // one.
    currentTask = task;
    co_yield Start(task);
}

// Lets sub-tasks of one kind run side by side. A single-instance task first removes earlier ones
// of its class and kind, active or suspended: with A, B, A active, a new A leaves B and itself.
Routine BlackboxManager::ExecuteSubMultiple(std::shared_ptr<ITaskSub> task)
{
    const TaskConfig::SUBTASK_TYPE kind = task->GetSubTaskType();
    if (dynamic_cast<Tasks::ITaskSingleInstance*>(task.get())) {
        const std::type_info& type = typeid(*task);
        const auto found = currentActiveSubTasks.find(kind);
        if (found != currentActiveSubTasks.end()) {
            // The copy keeps the walk valid while EraseOne shortens the live list; going backwards
            // stops the newest first.
            const SubTaskList snapshot = found->second;
            for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
                // Compares exact dynamic types, so a derived class does not count as another
                // instance of its base.
                if (*it && typeid(**it) == type) {
                    Stop(*it);
                    EraseOne(currentActiveSubTasks[kind], it->get());
                }
            }
        }
        // Going backwards, an erase shifts only entries already visited. The test comes before the
        // decrement, so the unsigned index ends cleanly at 0.
        for (std::size_t index = currentDeactiveSubTasks.size(); index-- > 0;) {
            const std::shared_ptr<ITaskSub>& held = currentDeactiveSubTasks[index];
            if (held && held->GetSubTaskType() == kind && typeid(*held) == type) {
                currentDeactiveSubTasks.erase(currentDeactiveSubTasks.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
    // Listed before Start, so GetSubTask can find the task while it is still initialising.
    currentActiveSubTasks[kind].push_back(task);
    co_yield Start(task);
}

// Reserves a kind for one task: the active ones of that kind are stopped whatever their class, and
// other kinds are left alone.
Routine BlackboxManager::ExecuteSubSingle(std::shared_ptr<ITaskSub> task)
{
    const TaskConfig::SUBTASK_TYPE kind = task->GetSubTaskType();
    const auto found = currentActiveSubTasks.find(kind);
    if (found != currentActiveSubTasks.end()) {
        const SubTaskList snapshot = found->second;
        for (const std::shared_ptr<ITaskSub>& held : snapshot) {
            Stop(held);
        }
        currentActiveSubTasks.erase(kind);
    }
    // Suspended ones of the kind are dropped without a second stop.
    std::erase_if(currentDeactiveSubTasks, [&](const std::shared_ptr<ITaskSub>& held) {
        return held && held->GetSubTaskType() == kind;
    });
    currentActiveSubTasks[kind].push_back(task);
    co_yield Start(task);
}

// Yields Initialize first, then activates the task and registers it for updates, and yields
// Execute last. Frame updates can therefore reach the task while its Execute routine is still
// under way.
Routine BlackboxManager::Start(std::shared_ptr<ITask> task)
{
    if (!task) {
        co_return;
    }
    if (auto* initializable = dynamic_cast<Tasks::ITaskInitializable*>(task.get())) {
        co_yield Owned(initializable->Initialize(), task);
    }
    if (auto* active = dynamic_cast<Tasks::ITaskActive*>(task.get())) {
        active->Activate();
    }
    AddUpdatable(task);
    co_yield Owned(task->Execute(), task);
}

// Deactivates a task and ends its frame updates. It does not touch the sub-task lists, which the
// callers tidy themselves, nor the runner's routines.
void BlackboxManager::Stop(const std::shared_ptr<ITask>& task)
{
    if (!task) {
        return;
    }
    if (auto* active = dynamic_cast<Tasks::ITaskActive*>(task.get())) {
        active->Deactivate();
    }
    RemoveUpdatable(task.get());
}

void BlackboxManager::AddUpdatable(const std::shared_ptr<ITask>& task)
{
    auto updatable = std::dynamic_pointer_cast<ITaskUpdatable>(task);
    if (!updatable) {
        return;
    }
    // Keeps a task that is started or activated again from being updated twice a frame.
    if (std::find(currentUpdataleTasks.begin(), currentUpdataleTasks.end(), updatable) == currentUpdataleTasks.end()) {
        currentUpdataleTasks.push_back(std::move(updatable));
    }
}

void BlackboxManager::RemoveUpdatable(const ITask* task)
{
    // The list holds ITaskUpdatable pointers, and that part of an object may sit at another
    // address than its ITask part, so the cast comes before the comparison.
    const auto* updatable = dynamic_cast<const ITaskUpdatable*>(task);
    if (!updatable) {
        return;
    }
    std::erase_if(currentUpdataleTasks,
                  [&](const std::shared_ptr<ITaskUpdatable>& held) { return held.get() == updatable; });
}

// Needs the runner, which exists from Awake until OnDestroy; outside that span the routine is
// dropped with a warning.
void BlackboxManager::StartBlackboxRoutine(std::shared_ptr<IRoutine> value)
{
    if (!routine) {
        Log::Warning("[BlackboxManager] no task manager: the routine was not started");
        return;
    }
    routine->StartRoutine(std::move(value));
}

void BlackboxManager::StartBlackboxRoutine(Routine value)
{
    StartBlackboxRoutine(std::shared_ptr<IRoutine>(std::make_shared<Routine>(std::move(value))));
}

// Clears the runner before queuing the new task, while the task lists stay as they are until
// Execute decides what to stop. The task is held by value, so it survives even if clearing drops
// the caller's own reference.
void BlackboxManager::StartCleanTask(std::shared_ptr<ITask> task)
{
    ClearBlackboxRoutine();
    StartBlackboxRoutine(Execute(std::move(task)));
}

void BlackboxManager::ClearBlackboxRoutine()
{
    // Destroys what the runner holds but keeps the runner itself, so StartCleanTask can use it
    // again at once.
    if (routine) {
        routine->Destroy();
    }
}

std::string BlackboxManager::LogBlackboxRoutine()
{
    return routine ? routine->Debug() : std::string();
}

// Points into the live map, so the result must not be kept across calls that change the sub-tasks.
// Null means the kind has no entry; after a Deactivate the list may be present but empty.
const BlackboxManager::SubTaskList* BlackboxManager::GetSubTasks(TaskConfig::SUBTASK_TYPE type)
{
    const auto found = currentActiveSubTasks.find(type);
    return found == currentActiveSubTasks.end() ? nullptr : &found->second;
}

// Matches the exact class, so asking for a base type does not find a derived task. Suspended
// sub-tasks are not searched.
std::shared_ptr<ITaskSub> BlackboxManager::GetSubTask(const std::type_info& type)
{
    for (const auto& [kind, list] : currentActiveSubTasks) {
        for (const std::shared_ptr<ITaskSub>& task : list) {
            if (task && typeid(*task) == type) {
                return task;
            }
        }
    }
    return nullptr;
}

// Suspends the active sub-tasks of one kind: they move to the suspended list and get no more frame
// updates until Activate brings them back.
void BlackboxManager::Deactivate(TaskConfig::SUBTASK_TYPE type)
{
    const auto found = currentActiveSubTasks.find(type);
    if (found == currentActiveSubTasks.end()) {
        return;
    }
    // A snapshot: a task's Deactivate may dispatch or suspend and change these lists.
    const SubTaskList snapshot = found->second;
    for (const std::shared_ptr<ITaskSub>& task : snapshot) {
        if (!task) {
            continue;
        }
        if (!Contains(currentDeactiveSubTasks, task.get())) {
            currentDeactiveSubTasks.push_back(task);
        }
        // Looked up afresh, since an earlier task's Deactivate may have erased the kind's entry
        // and left the iterator invalid.
        EraseOne(currentActiveSubTasks[type], task.get());
        // Called after the lists have changed, so code it triggers already finds the task
        // suspended.
        task->Deactivate();
        RemoveUpdatable(task.get());
    }
}

// Resumes the suspended sub-tasks of one kind in the order they were suspended, without running
// Initialize or Execute again. With kinds X, Y, X suspended, Activate(X) restores the first and
// third and leaves Y.
void BlackboxManager::Activate(TaskConfig::SUBTASK_TYPE type)
{
    const SubTaskList snapshot = currentDeactiveSubTasks;
    for (const std::shared_ptr<ITaskSub>& task : snapshot) {
        if (!task || task->GetSubTaskType() != type) {
            continue;
        }
        currentActiveSubTasks[type].push_back(task);
        EraseOne(currentDeactiveSubTasks, task.get());
        task->Activate();
        AddUpdatable(task);
    }
}

// Switches the old camera off before replacing it. A null camera or missing hooks leaves no camera
// task, and the four camera calls below then do nothing.
void BlackboxManager::SetCamera(Brasswick::Camera::CameraContainer* camera)
{
    DeactiveCamera();
    cameraTask = camera && missionHooks ? missionHooks->MakeCameraTask(camera) : nullptr;
}

void BlackboxManager::ActiveCamera()
{
    if (cameraTask && missionHooks) {
        missionHooks->SetCameraActive(*cameraTask, true);
    }
}

void BlackboxManager::DeactiveCamera()
{
    if (cameraTask && missionHooks) {
        missionHooks->SetCameraActive(*cameraTask, false);
    }
}

void BlackboxManager::ActiveMoveCamera()
{
    if (cameraTask && missionHooks) {
        missionHooks->SetCameraMove(*cameraTask, true);
    }
}

void BlackboxManager::DeactiveMoveCamera()
{
    if (cameraTask && missionHooks) {
        missionHooks->SetCameraMove(*cameraTask, false);
    }
}

void BlackboxManager::SetMissionHooks(std::shared_ptr<IBlackboxMissionHooks> hooks)
{
    missionHooks = std::move(hooks);
}

std::string BlackboxManager::LogTasks()
{
    std::string text = "Current task: " + (currentTask ? currentTask->ToString() : std::string()) + "\n";
    text += "List of current active sub tasks: \n";
    for (const auto& [kind, list] : currentActiveSubTasks) {
        text += "Sub task type: " + TaskConfig::ToString(kind) + "\n";
        for (const std::shared_ptr<ITaskSub>& task : list) {
            text += "Task: " + (task ? task->ToString() : std::string()) + "\n";
        }
    }
    text += "List of current deactive sub tasks: \n";
    for (const std::shared_ptr<ITaskSub>& task : currentDeactiveSubTasks) {
        text += "Task: " + (task ? task->ToString() : std::string()) + "\n";
    }
    return text;
}

int BlackboxManager::AddUpdateListener(UpdateListener listener)
{
    const int id = nextListenerId++;
    OnUpdate.emplace_back(id, std::move(listener));
    return id;
}

void BlackboxManager::RemoveUpdateListener(int id)
{
    std::erase_if(OnUpdate, [&](const auto& entry) { return entry.first == id; });
}

// Empties the lists without calling Deactivate and leaves currentTask alone; Execute stops the
// active tasks before it comes here.
void BlackboxManager::ClearDispatchState()
{
    currentActiveSubTasks.clear();
    currentDeactiveSubTasks.clear();
    currentUpdataleTasks.clear();
}

// Builds the timeline and the runner before OnAwake, so the hooks can already start routines
// there. A standard exception from the log or input set-up is logged and the rest still runs.
void BlackboxManager::Awake()
{
    mb = this;
    try {
        Brasswick::Config::Log::Log::Initialize(std::make_shared<Brasswick::Config::Log::LogConfig>());
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    try {
        if (missionHooks) {
            missionHooks->SetUpInput(*this);
        }
    } catch (const std::exception& error) {
        // The mission runs without input rather than not at all.
        Log::Error(error.what());
    }
    timeline = std::make_unique<Timelines::Timeline>();
    timeline->Initialize();
    routine = std::make_unique<BlackboxRoutine>();
    if (missionHooks) {
        missionHooks->OnAwake();
    }
}

void BlackboxManager::Start()
{
    // Runs the loading on the component's own routine rather than the shared runner, so clearing
    // the runner does not cancel it.
    StartRoutine(StartSequence());
}

// Loads the four scenes one after another, lets a frame pass, then asks the hooks for the first
// task. A scene that does not load ends the sequence before that point.
Routine BlackboxManager::StartSequence()
{
    const std::string scenes[] = {Boot::SceneConfig::CONFIG_SCENE_NAME, Boot::SceneConfig::CONFIG_UI_SCENE_NAME(),
                                  Boot::SceneConfig::BATTLE_CONFIG_SCENE_NAME,
                                  Boot::SceneConfig::DUNGEON_UI_SCENE_NAME()};
    for (const std::string& scene : scenes) {
        co_yield Boot::AssetBundleHelper::LoadSceneAsyncIfNotLoaded(scene);
        // Fetched again for each scene, because the routine was suspended in between and the
        // application may have changed or gone.
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        if (!app || !app->Scenes().IsLoaded(scene)) {
            // Launching the exploration without its configuration would fail later and worse.
            Log::Error("[BlackboxManager] the scene \"" + scene + "\" could not be loaded; the exploration is not started");
            co_return;
        }
    }
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    if (!missionHooks) {
        co_return;
    }
    // The hooks may return null, and then no task is started.
    if (std::shared_ptr<Tasks::ITask> first = missionHooks->OnConfigurationLoaded()) {
        StartBlackboxRoutine(Execute(std::move(first)));
    }
}

// Drives a frame in a fixed order: timeline, listeners, routines, then updatable tasks. A task
// that a routine registers can thus get its first Update in the same frame.
void BlackboxManager::Update()
{
    const float delta = Time::DeltaTime();
    if (timeline) {
        timeline->Update(delta);
    }
    // Copies, as a listener or task may add or remove others; their buffers are kept from
    // frame to frame, and their entries let go once run.
    static std::vector<std::pair<int, UpdateListener>> listeners;
    static std::vector<std::shared_ptr<ITaskUpdatable>> updatables;
    if (!OnUpdate.empty()) {
        // A listener removed by an earlier one still runs this frame, as the copy holds it; one
        // added now waits for the next frame.
        listeners = OnUpdate;
        for (const auto& [id, listener] : listeners) {
            listener(delta);
        }
        listeners.clear();
    }
    if (routine) {
        routine->Update();
    }
    if (!currentUpdataleTasks.empty()) {
        updatables = currentUpdataleTasks;
        for (const std::shared_ptr<ITaskUpdatable>& task : updatables) {
            task->Update();
        }
        updatables.clear();
    }
}

// Tells the hooks OnStopping while the timeline and routines still exist, and OnStopped once both
// are destroyed but the task state is still there. The static state is then cleared so that the
// next manager does not inherit it; missionHooks stays set for the next Awake.
void BlackboxManager::OnDestroy()
{
    if (missionHooks) {
        missionHooks->OnStopping();
    }
    Brasswick::Input::InputManager::Destroy();
    if (timeline) {
        timeline->Destroy();
    }
    if (routine) {
        routine->Destroy();
    }
    if (missionHooks) {
        missionHooks->OnStopped();
    }
    currentTask = nullptr;
    ClearDispatchState();
    // Without a Deactivate: the camera rig belongs to a scene that is going, and so does the
    // input wiring the task would undo.
    cameraTask = nullptr;
    timeline.reset();
    routine.reset();
    OnUpdate.clear();
    if (mb == this) {
        mb = nullptr;
    }
}

} // namespace Cindral::Dungeon::Blackbox
