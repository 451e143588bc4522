#pragma once

#include "blackbox/IBlackboxMissionHooks.h"

namespace Cindral::Dungeon::Mission {

// The mission's side of the task manager: the input wiring, the console commands and
// capability caches, the exploration's first task, the camera control task, the refused-action
// flash, and the mission's sounds and input events when the manager goes.
class BlackboxMissionHooks : public Blackbox::IBlackboxMissionHooks {
public:
    // Installs one on the task manager; called at start-up.
    static void Install();

    void SetUpInput(Brasswick::Input::IInputTickable& source) override;
    void OnAwake() override;
    std::shared_ptr<Blackbox::Tasks::ITask> OnConfigurationLoaded() override;
    std::shared_ptr<Battle::Tasks::TaskCameraControl> MakeCameraTask(Brasswick::Camera::CameraContainer* camera) override;
    void SetCameraActive(Battle::Tasks::TaskCameraControl& task, bool active) override;
    void SetCameraMove(Battle::Tasks::TaskCameraControl& task, bool active) override;
    std::shared_ptr<Blackbox::Steps::IStep> MakeErrorStep() override;
    void OnStopping() override;
    void OnStopped() override;
};

} // namespace Cindral::Dungeon::Mission
