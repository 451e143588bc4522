/*
 * Hands the rig a position callback in Start, then counts time in Update until the wait is over.
 * Both constructors end in that callback form, so Start treats nodes and functions alike.
 */
#include "blackbox/StepCameraFollow.h"

#include "framework/camera/CameraContainer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

namespace {

StepCameraFollow::Target PositionOf(Brasswick::Engine::Transform* transform)
{
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform> node(transform);
    // Read at build time, so a node destroyed before the first call still yields a place; a null
    // node yields the origin.
    glm::vec3 last = transform ? transform->Position() : glm::vec3(0.0f);
    // Mutable because each call with a live node refreshes the stored position.
    return [node, last]() mutable {
        if (Brasswick::Engine::Transform* live = node.Get()) last = live->Position();
        return last;
    };
}

} // namespace

StepCameraFollow::StepCameraFollow(Brasswick::Camera::CameraContainer* camera, Brasswick::Engine::Transform* target,
                                   float waitTime, float tolerance)
    : StepCameraFollow(camera, PositionOf(target), waitTime, tolerance)
{
}

StepCameraFollow::StepCameraFollow(Brasswick::Camera::CameraContainer* camera, Target target, float waitTime,
                                   float tolerance)
    : StepCamera(camera), target(std::move(target)), waitTime(waitTime), tolerance(tolerance)
{
}

void StepCameraFollow::Start()
{
    auto* rig = LiveCamera();
    if (!rig) {
        skipped = true;
        return;
    }
    rig->Follow(target, tolerance);
}

bool StepCameraFollow::Update(float deltaTime)
{
    currentWaitTime += deltaTime;
    // With no rig the first update ends the step, whatever the wait.
    return skipped || currentWaitTime >= waitTime;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
