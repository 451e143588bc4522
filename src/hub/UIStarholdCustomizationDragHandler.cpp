/*
 * Turns a stand with the horizontal movement of a drag and lets it swing back on release. Update
 * measures how far the pointer moved in the frame, and OnDrag uses that distance to decide whether
 * the turning sounds start again; soundActive is the latch between them. A drag begins by stopping
 * any running return and zeroing the rotation, then sets the yaw from the distance to the grab
 * point.
 */
#include "hub/UIStarholdCustomizationDragHandler.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/UIStarhold.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IUIInputSource.h"
#include "platform/ui/PointerEventData.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Hub {

using Brasswick::Engine::Tweens;
using Cindral::Scene::FmodExtensions;

void UIStarholdCustomizationDragHandler::Start()
{
    // A stand that is already set is kept. If no sector supplies one, drags still make their
    // sounds but turn nothing.
    if (rotatorHandler) return;
    if (auto* sector = StarholdManager::GetSector<StarholdSectorCustomization>()) rotatorHandler = sector->Stand();
}

void UIStarholdCustomizationDragHandler::Update()
{
    Brasswick::Engine::EventSystem* events = Brasswick::Engine::EventSystem::Current();
    if (!events) return;
    const glm::vec2 position = events->Input().PointerPosition();
    mouseDeltaX = std::fabs(position.x - mouseLastPosition.x);
    // Between the two limits the latch keeps its state, so a wavering speed doesn't restart the
    // sounds: 30 pixels start them, 10 change nothing, 3 clear the latch and the next 30 start
    // them again.
    if (mouseDeltaX < kSoundStopDelta) soundActive = false;
    mouseLastPosition = position;
}

void UIStarholdCustomizationDragHandler::OnBeginDrag(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    if (Brasswick::Engine::GameObject* pivot = rotatorHandler.Get()) {
        // A return from the previous release may still be running and would fight the drag over
        // the rotation.
        Tweens::KillByTarget(&pivot->GetTransform());
        pivot->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    startPosX = eventData.position.x;
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kGrabEvent);
    TurnSound();
}

void UIStarholdCustomizationDragHandler::OnDrag(Brasswick::Engine::PointerEventData& eventData)
{
    if (UIStarhold::IsLocked()) return;
    if (mouseDeltaX > kSoundRestartDelta) TurnSound();
    Brasswick::Engine::GameObject* pivot = rotatorHandler.Get();
    if (!pivot || dragSpeedX == 0.0f) return;
    // Measured from the grab point and not added up per event, so no error builds up: with 600
    // pixels per turn, 150 pixels to the left give 90 degrees.
    const float yaw = (startPosX - eventData.position.x) / dragSpeedX * 360.0f;
    pivot->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

void UIStarholdCustomizationDragHandler::OnEndDrag(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked()) return;
    Brasswick::Engine::GameObject* pivot = rotatorHandler.Get();
    if (pivot) {
        // The angle to no rotation, 0 to 180 degrees, as a share of a half turn.
        const glm::quat rotation = pivot->GetTransform().LocalRotation();
        // A quaternion and its negative are the same rotation, hence the absolute value; the clamp
        // keeps rounding from pushing acos out of its range. A yaw of 270 degrees has w near
        // -0.707, which gives 90 degrees and a ratio of 0.5.
        const float w = std::clamp(std::fabs(rotation.w), 0.0f, 1.0f);
        const float ratio = glm::degrees(2.0f * std::acos(w)) / 180.0f;
        if (ratio > 0.25f) FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kReturnFar);
        else if (ratio > 0.01f) FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kReturnNear);
        Tweens::Rotate(pivot->GetTransform(), glm::vec3(0.0f), kReturnDuration, Brasswick::Engine::RotateMode::Shortest, true);
    }
    soundActive = false;
}

void UIStarholdCustomizationDragHandler::TurnSound()
{
    if (soundActive) return;
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kTurnLayer1);
    FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kTurnLayer2);
    soundActive = true;
}

void UIStarholdCustomizationDragHandler::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    dragSpeedX = fields.GetFloat("dragSpeedX", dragSpeedX);
}

} // namespace Cindral::Hub
