/*
 * Fixes the speed when the step is built, starts the move in Start and counts time in Update until
 * the duration the rig returned has passed. DisableControlCamera has an effect only if called
 * before Start. End gives control back only when Start took it away.
 */
#include "blackbox/StepCameraCenter.h"

#include "blackbox/BlackboxManager.h"
#include "framework/camera/CameraContainer.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepCameraCenter::StepCameraCenter(Brasswick::Camera::CameraContainer* camera, glm::vec3 position, float tolerance,
                                   std::optional<float> speed, std::function<void()> onCompleteOrKill)
    : StepCamera(camera), position(position), tolerance(tolerance), onCompleteOrKill(std::move(onCompleteOrKill)),
      speed(DEFAULT_SPEED)
{
    if (speed) {
        this->speed = *speed;
    } else if (auto* rig = this->camera.Get()) {
        const float distance = glm::distance(rig->GetTransform()->Position(), position);
        // A rig 25 units from the point gets speed 25, one 4 units away keeps 10.
        this->speed = std::max(DEFAULT_SPEED, distance);
    }
}

StepCameraCenter& StepCameraCenter::DisableControlCamera()
{
    disableControlCamera = true;
    return *this;
}

void StepCameraCenter::Start()
{
    auto* rig = LiveCamera();
    if (!rig) return;
    if (disableControlCamera) {
        BlackboxManager::DeactiveCamera();
        controlSwitchedOff = true;
    }
    duration = rig->CenterTo(position, speed, tolerance, false, onCompleteOrKill);
}

bool StepCameraCenter::Update(float deltaTime)
{
    elapsedTime += deltaTime;
    // Without a live rig duration stays 0, so the first update with a positive delta ends the
    // step.
    return elapsedTime > duration;
}

void StepCameraCenter::End()
{
    if (controlSwitchedOff) {
        BlackboxManager::ActiveCamera();
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
