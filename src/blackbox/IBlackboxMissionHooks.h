#pragma once

#include <memory>

namespace Brasswick::Camera {
class CameraContainer;
}
namespace Brasswick::Input {
class IInputTickable;
}
namespace Cindral::Dungeon::Battle::Tasks {
class TaskCameraControl;
}

namespace Cindral::Dungeon::Blackbox {

namespace Tasks {
class ITask;
}
namespace Steps {
class IStep;
}

// What the task manager asks of the mission around it: the engine itself knows tasks, steps
// and routines only, and the game that runs on it installs one of these at start-up. Every
// call happens at a fixed point of the manager's own life, in the order listed here.
class IBlackboxMissionHooks {
public:
    virtual ~IBlackboxMissionHooks() = default;

    // While the manager wakes, before its timeline exists: the mission's input wiring, with
    // the manager as the ticking source. An exception leaves the mission without input.
    virtual void SetUpInput(Brasswick::Input::IInputTickable& source) = 0;
    // At the end of the wake: the console commands and the capability caches.
    virtual void OnAwake() = 0;
    // Once the configuration scenes are loaded and a frame has passed: the task that starts
    // the mission (null: nothing is started).
    virtual std::shared_ptr<Tasks::ITask> OnConfigurationLoaded() = 0;
    // The camera control task of a rig, and its switches.
    virtual std::shared_ptr<Battle::Tasks::TaskCameraControl> MakeCameraTask(Brasswick::Camera::CameraContainer* camera) = 0;
    virtual void SetCameraActive(Battle::Tasks::TaskCameraControl& task, bool active) = 0;
    virtual void SetCameraMove(Battle::Tasks::TaskCameraControl& task, bool active) = 0;
    // The flash a refused action shows (null: none can be shown now).
    virtual std::shared_ptr<Steps::IStep> MakeErrorStep() = 0;
    // When the manager goes, before the input manager stops: the mission's sound and console.
    virtual void OnStopping() = 0;
    // When the manager goes, after its timeline and routine stack are destroyed.
    virtual void OnStopped() = 0;
};

} // namespace Cindral::Dungeon::Blackbox
