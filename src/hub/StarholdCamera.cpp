/*
 * Drifts the camera object a little towards the pointer each frame. Enabling registers for device
 * changes, and DeviceChanged turns the sway on for the mouse and off for other devices. LateUpdate
 * passes the pointer, screen size and frame time to Sway, which moves on from the current local
 * position and keeps it within the bounds.
 */
#include "hub/StarholdCamera.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/window/Screen.h"
#include "vfx/VFXGuardedListener.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Hub {

using Dungeon::UI::ControllerManager;

StarholdCamera::StarholdCamera()
    : listener(Dungeon::Effects::VFXGuardedListener::Make(this, &StarholdCamera::DeviceChanged))
{
}

StarholdCamera::~StarholdCamera() { Unsubscribe(); }

void StarholdCamera::OnEnable()
{
    if (!subscribed) {
        ControllerManager::AddControllerTypeChangeEvent(listener);
        subscribed = true;
    }
    // The event tells of changes only, so the device already active is read once here.
    DeviceChanged(ControllerManager::GetControllerType());
}

void StarholdCamera::OnDisable() { Unsubscribe(); }

void StarholdCamera::Unsubscribe()
{
    // Both OnDisable and the destructor come here; the flag makes the second call do nothing.
    if (!subscribed) return;
    ControllerManager::RemoveControllerTypeChangeEvent(listener);
    subscribed = false;
}

void StarholdCamera::DeviceChanged(ControllerManager::CONTROLLER_TYPE type)
{
    isEnable = type == ControllerManager::CONTROLLER_TYPE::MOUSE;
}

void StarholdCamera::LateUpdate()
{
    if (!isEnable) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    const glm::vec2 pointer = app->Input().GetMouse().Position();
    Sway(pointer.x, pointer.y, static_cast<float>(Brasswick::Engine::Screen::Width()),
         static_cast<float>(Brasswick::Engine::Screen::Height()), Brasswick::Engine::Time::DeltaTime());
}

void StarholdCamera::Sway(float pointerX, float pointerY, float width, float height, float deltaTime)
{
    const glm::vec2 half(width / 2.0f, height / 2.0f);
    // A screen without width or height would divide by zero below.
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    // A pointer outside the window counts as on its edge, which keeps each part of the direction
    // within -1 to 1.
    const glm::vec2 offset(std::clamp(pointerX - half.x, -half.x, half.x), std::clamp(pointerY - half.y, -half.y, half.y));
    const glm::vec2 direction(offset.x / half.x, offset.y / half.y);
    // 1 at the centre (|offset| 0 gives no direction) and in the corners: no drift there.
    const float ratio = std::clamp(glm::length(offset) / glm::length(half), 0.0f, 1.0f);

    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    glm::vec3 position = transform.LocalPosition();
    const float length = glm::length(position);
    const glm::vec3 normal = length > 1e-5f ? position / length : glm::vec3(0.0f);
    // Full pull once the two directions lie 1 or more apart, none when they are equal. At the
    // origin the normal is zero, so only the pointer's direction counts.
    const float pull = std::clamp(std::sqrt(glm::length(glm::vec2(normal.x, normal.y) - direction)), 0.0f, 1.0f);

    // On 1920 by 1080 with the pointer at (1440, 540) and the camera at the origin, direction is
    // (0.5, 0), ratio about 0.44 and pull about 0.71, a drift of roughly 0.04 units per second
    // along x.
    position += glm::vec3(direction.x, direction.y, 0.0f) * deltaTime * (1.0f - ratio) * pull / 5.0f;
    // Local z is written as 0 on each sway, so a depth set on this object does not last. The
    // bounds must not be negative, as std::clamp needs low <= high.
    transform.SetLocalPosition(glm::vec3(std::clamp(position.x, -maxX, maxX), std::clamp(position.y, -maxY, maxY), 0.0f));
}

void StarholdCamera::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    maxX = fields.GetFloat("maxX", maxX);
    maxY = fields.GetFloat("maxY", maxY);
    oppositionAccelerationReducer = fields.GetFloat("oppositionAccelerationReducer", oppositionAccelerationReducer);
}

} // namespace Cindral::Hub
