/*
 * Scrolls one step upwards each frame and wraps it to the bottom of its run when it reaches the
 * top. The lift drives it through two flags: isActive starts the scrolling, and needDeactive is
 * looked at only on a wrap, so a stop never interrupts a climb. Only the local height changes; x
 * and z stay as placed.
 */
#include "entities/NodeVexilOrrivaxLiftStep.h"

#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/SceneObjectPath.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Entities {

void NodeVexilOrrivaxLiftStep::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    Component::LoadFields(fields);
    startLocalPosition = fields.GetVec3("startLocalPosition", startLocalPosition);
    endLocalPosition = fields.GetVec3("endLocalPosition", endLocalPosition);
}

void NodeVexilOrrivaxLiftStep::Awake()
{
    if (HasRun()) return;
    Brasswick::Engine::Log::Error("Lift step " + SceneObjectPath(*GetGameObject()) + ": endLocalPosition (" +
                                  std::to_string(endLocalPosition.y) + ") is not above startLocalPosition (" +
                                  std::to_string(startLocalPosition.y) + "); the step stays parked");
    auto& transform = GetGameObject()->GetTransform();
    glm::vec3 local = transform.LocalPosition();
    local.y = PARKED_HEIGHT;
    transform.SetLocalPosition(local);
}

void NodeVexilOrrivaxLiftStep::Update()
{
    Scroll(Brasswick::Engine::Time::DeltaTime());
}

void NodeVexilOrrivaxLiftStep::Scroll(float deltaTime)
{
    // The HasRun test also keeps the run length used below above zero, which fmod needs as its
    // divisor.
    if (!isActive || !HasRun()) return;
    auto& transform = GetGameObject()->GetTransform();
    glm::vec3 local = transform.LocalPosition();
    local.y += deltaTime * NodeVexilOrrivaxLift::SPEED;
    const float start = startLocalPosition.y;
    const float end = endLocalPosition.y;
    if (local.y < end) {
        transform.SetLocalPosition(local);
        return;
    }
    // Back into [start, end) by whole runs, however long the frame was.
    const float run = end - start;
    // With start -10 and end 20 the run is 30: a height of 25 gives -10 + fmod(35, 30) = -5, and a
    // long frame ending at 75 gives -10 + fmod(85, 30) = 15.
    local.y = start + std::fmod(local.y - start, run);
    // Float rounding in the sum can land exactly on the end, which is outside the half-open run.
    if (local.y >= end) local.y = start;
    // Parking replaces the wrapped height. A step activated again later climbs from the parked
    // height, not from its start.
    if (needDeactive) {
        isActive = false;
        needDeactive = false;
        local.y = PARKED_HEIGHT;
    }
    transform.SetLocalPosition(local);
}

} // namespace Cindral::Dungeon::Entities
